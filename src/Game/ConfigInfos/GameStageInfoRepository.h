#pragma once

#include "Game/ConfigInfos/GameplayInfos.h"
#include "KivConfig/ConfigInfoRepository.h"

namespace dizerod {

// Numbers the stages from 1 across chapters. The difficulties of a stage stand together and share its id.
class GameStageInfoRepository : public ConfigInfoRepository<GameStageInfo> {
 public:
  GameStageInfoRepository() = default;
  explicit GameStageInfoRepository(const ConfigInfoList& list);

  int MaxStageId() const { return static_cast<int>(variantsPerId.size()); }
  int GetStageId(int chapterNumber, int stageNumber) const;
  // An id above the last reads as the last.
  const GameStageInfo& GetStage(int stageId, const std::string& difficulty) const;
  // Of every difficulty, with repeats.
  std::vector<const EquipmentInfo*> GetStageRequiredEquipments(int stageId) const;
  int GetStageChapterNumberById(int stageId) const;
  std::vector<const GameStageInfo*> GetChapterStages(int chapterNumber, const std::string& difficulty) const;

 private:
  const std::vector<const GameStageInfo*>& Variants(int stageId) const;
  const GameStageInfo& Variant(int stageId, const std::string& difficulty) const;

  std::map<const GameStageInfo*, int> mapStageIdPerInfo;
  std::vector<std::vector<const GameStageInfo*>> variantsPerId;
};

}  // namespace dizerod
