#pragma once

#include "Game/Metagame/Caches/BaseCache.h"
#include "Game/Metagame/Models/Models.h"

namespace dizerod {

class PlayerCache : public BaseCache {
 public:
  PlayerCache() : BaseCache("playercache.player") {}

  void Create() override { player = {}; }
  bool HasSave() const;

  // One past the last stage once that is won, which leaves every stage open.
  int StageId() const { return player.stageId; }
  int StageIndex() const { return player.stageId - 1; }
  int LostCount() const { return player.lostCount; }
  // Within its chapter.
  int GetCurrentStageNumber() const;
  Stage GetStage(int stageId) const { return player.GetStage(stageId); }
  bool CanPlayStage(int stageId, const std::string& difficulty) const;

  void WinStage(int stageId, const std::string& difficulty);
  void LoseStage();
  void CheatSetCurrentStage(int stageId);

 private:
  Json ToJson() const override;
  void FromJson(const Json& json) override;
  bool IsRequired() const override { return true; }
  void SetCurrentStage(int stageId);

  Player player;
};

}  // namespace dizerod
