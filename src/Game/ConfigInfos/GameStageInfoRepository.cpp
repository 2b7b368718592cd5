/*
 * Groups the stage records, in the order of their list, into one entry per stage, whose position
 * plus 1 is the stage id. The constructor fills both the groups and the reverse map from record to
 * id, and the lookups go through Variants, which checks the range, or Variant, which also picks
 * the difficulty.
 */
#include "Game/ConfigInfos/GameStageInfoRepository.h"

namespace dizerod {

GameStageInfoRepository::GameStageInfoRepository(const ConfigInfoList& list) : ConfigInfoRepository(list) {
  for (const GameStageInfo* info : GetAll()) {
    // A change of stage number starts a new id, so records 1-1, 1-1, 1-2 get ids 1, 1 and 2. This
    // works only while the difficulties of a stage are neighbours in the list.
    if (variantsPerId.empty() || variantsPerId.back().back()->stageNumber != info->stageNumber)
      variantsPerId.emplace_back();
    for (const GameStageInfo* variant : variantsPerId.back()) {
      if (variant->difficulty == info->difficulty) {
        throw Error("Stages '{}' and '{}' would share an id and a difficulty", variant->key, info->key);
      }
    }
    variantsPerId.back().push_back(info);
    // The newest group is the one just filled, so the current maximum is also the id of this
    // record.
    mapStageIdPerInfo[info] = MaxStageId();
  }
}

int GameStageInfoRepository::GetStageId(int chapterNumber, int stageNumber) const {
  // The easy record stands for the whole stage, as all its difficulties share the id.
  return mapStageIdPerInfo.at(
      &Get(GameStageInfo::KeyOf(chapterNumber, stageNumber, Stages::Difficulty::Easy)));
}

const GameStageInfo& GameStageInfoRepository::GetStage(int stageId, const std::string& difficulty) const {
  // Only the upper end is capped: with 10 stages, id 12 reads as 10, but id 0 still throws.
  return Variant(std::min(stageId, MaxStageId()), difficulty);
}

std::vector<const EquipmentInfo*> GameStageInfoRepository::GetStageRequiredEquipments(int stageId) const {
  std::vector<const EquipmentInfo*> required;
  for (const GameStageInfo* variant : Variants(stageId)) {
    required.insert(required.end(), variant->requiredEquipments.begin(), variant->requiredEquipments.end());
  }
  return required;
}

int GameStageInfoRepository::GetStageChapterNumberById(int stageId) const {
  return Variant(stageId, Stages::Difficulty::Easy).chapterNumber;
}

std::vector<const GameStageInfo*> GameStageInfoRepository::GetChapterStages(
    int chapterNumber, const std::string& difficulty) const {
  std::vector<const GameStageInfo*> stages = GetAll();
  // Filters a local list, which leaves the stages in file order.
  std::erase_if(stages, [&](const GameStageInfo* info) {
    return info->chapterNumber != chapterNumber || info->difficulty != difficulty;
  });
  return stages;
}

const std::vector<const GameStageInfo*>& GameStageInfoRepository::Variants(int stageId) const {
  if (stageId < 1 || stageId > MaxStageId()) throw Error("There is no stage with id {}", stageId);
  // Ids start at 1 and the vector at 0. The reference points into this repository and lives no
  // longer than it.
  return variantsPerId[stageId - 1];
}

const GameStageInfo& GameStageInfoRepository::Variant(int stageId, const std::string& difficulty) const {
  for (const GameStageInfo* variant : Variants(stageId)) {
    if (variant->difficulty == difficulty) return *variant;
  }
  throw Error("Stage {} has no difficulty '{}'", stageId, difficulty);
}

}  // namespace dizerod
