/*
 * Tracks the furthest stage opened, the losses since the last win and the difficulties won per
 * stage. Wins and losses change the player record and then save and notify once, after all fields
 * are set. The JSON form is an object with the stages keyed by id, and reading it throws on values
 * that do not fit.
 */
#include "Game/Metagame/Caches/PlayerCache.h"

#include "Game/App/Provider.h"
#include "Game/Metagame/Caches/SavedJson.h"
#include "Game/Utils/Saturate.h"

namespace dizerod {

using namespace Stages::Difficulty;

bool PlayerCache::HasSave() const {
  return Provider::Instance().Persistence().HasId(SaveId());
}

int PlayerCache::GetCurrentStageNumber() const {
  return Provider::Instance().Repository().gameStage.GetStage(player.stageId, Easy).stageNumber;
}

bool PlayerCache::CanPlayStage(int stageId, const std::string& difficulty) const {
  // Medium needs an Easy win and Hard a Medium win; any other difficulty is open.
  if (difficulty == Medium) return GetStage(stageId).hasWonEasy;
  if (difficulty == Hard) return GetStage(stageId).hasWonMedium;
  return true;
}

void PlayerCache::WinStage(int stageId, const std::string& difficulty) {
  // Only a win on the furthest stage moves it on: at stage 4, winning 4 opens 5, while winning 2
  // again leaves it at 4.
  if (stageId == player.stageId) SetCurrentStage(SaturatingAdd(stageId, 1));
  Stage stage = GetStage(stageId);
  stage.hasWonHard |= difficulty == Hard;
  // A win counts for the easier difficulties too, so a first win on Medium sets Medium and Easy.
  // Flags won earlier stay set.
  stage.hasWonMedium |= difficulty == Hard || difficulty == Medium;
  stage.hasWonEasy |= difficulty == Hard || difficulty == Medium || difficulty == Easy;
  player.SetStage(stage);
  player.lostCount = 0;
  SaveAndNotify();
}

void PlayerCache::LoseStage() {
  player.lostCount = SaturatingAdd(player.lostCount, 1);
  SaveAndNotify();
}

void PlayerCache::CheatSetCurrentStage(int stageId) {
  SetCurrentStage(stageId);
  SaveAndNotify();
}

// The cap counts every difficulty's record, and so lies beyond the last stage.
void PlayerCache::SetCurrentStage(int stageId) {
  // The lower bound is applied last, so even a count of 0 gives stage 1.
  player.stageId = std::max(std::min(stageId, Provider::Instance().Repository().gameStage.Count()), 1);
}

Json PlayerCache::ToJson() const {
  Json stageMap = Json::object();
  for (const Stage& stage : player.stageMap) {
    stageMap[std::to_string(stage.stageId)] = {{"stageId", stage.stageId},
                                               {"hasWonEasy", stage.hasWonEasy},
                                               {"hasWonMedium", stage.hasWonMedium},
                                               {"hasWonHard", stage.hasWonHard},
                                               {"hasWon", stage.HasWon()}};
  }
  return {{"stageId", player.stageId}, {"lostCount", player.lostCount}, {"stageMap", stageMap}};
}

void PlayerCache::FromJson(const Json& json) {
  player.stageId = SavedJson::Number<int>(json, "stageId");
  // Number reads an absent member as 0, so a save without a stageId is refused here as well.
  if (player.stageId < 1) throw Error("stageId cannot be {}", player.stageId);
  player.lostCount = SavedJson::Number<int>(json, "lostCount");
  const Json stageMap = json.value("stageMap", Json::object());
  if (!stageMap.is_object()) throw Error("stageMap is not an object");
  for (const auto& item : stageMap.items()) {
    const Json& stage = item.value();
    // The id is taken from the member's name, and hasWon is not read, as it follows from the three
    // flags.
    player.SetStage({std::stoi(item.key()), stage.value("hasWonEasy", false),
                     stage.value("hasWonMedium", false), stage.value("hasWonHard", false)});
  }
}

}  // namespace dizerod
