/*
 * Finds and stores stage records by id in a flat list, and resolves equipment by key.
 */
#include "Game/Metagame/Models/Models.h"

#include "Game/App/Provider.h"

namespace dizerod {

Stage Player::GetStage(int id) const {
  for (const Stage& stage : stageMap) {
    if (stage.stageId == id) return stage;
  }
  // Not added to the list, so asking about a stage does not change what is saved.
  return {id};
}

void Player::SetStage(const Stage& stage) {
  // A known id is overwritten in place and a new one appended.
  const auto stored = std::find_if(stageMap.begin(), stageMap.end(),
                                   [&stage](const Stage& each) { return each.stageId == stage.stageId; });
  (stored == stageMap.end() ? stageMap.emplace_back() : *stored) = stage;
}

const EquipmentInfo& Equipment::GetInfo() const {
  return Provider::Instance().Repository().equipment.Get(key);
}

}  // namespace dizerod
