#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/UI/Flows/BaseFlow.h"

namespace dizerod {

class SituationFeedbackScreen;

// Everything between a tap on a stage and its gameplay screen. A second play while one runs is dropped.
class StageFlow : public BaseFlow {
 public:
  // Without a difficulty, it asks for one. `keepCurrentScreen` puts the dialogue on top of the current
  // screen rather than in its place.
  Task<> PlayStage(int stageId, std::string difficulty, bool keepCurrentScreen);
  Task<> PlayStage(int stageId, bool keepCurrentScreen) { return PlayStage(stageId, "", keepCurrentScreen); }
  Task<> PlayNextStage(bool keepCurrentScreen, const std::string& difficulty);

 private:
  Task<bool> ValidateRequiredEquipments(int stageId);
  Task<std::vector<const EquipmentInfo*>> AskEquipment(int stageId, Ref<SituationFeedbackScreen> feedback);
  // False when the player left the screen instead.
  template <class Screen>
  Task<bool> WaitFinished(Ref<Screen> screen);
};

}  // namespace dizerod
