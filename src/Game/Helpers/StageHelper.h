#pragma once

#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/Gameplay/Data/GameStageData.h"

namespace dizerod::StageHelper {

// Joins the stage's configuration, the answer given, the equipment taken along and the tuning panel.
// Nothing for a stage without a situation.
std::optional<GameStageData> TryCreateGameStageData(int stageId, int talkOptionIndex,
                                                    const std::string& difficulty,
                                                    const std::vector<const EquipmentInfo*>& equipmentInfos);

}  // namespace dizerod::StageHelper
