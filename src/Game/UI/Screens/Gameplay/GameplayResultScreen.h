#pragma once

#include "Game/UI/General/SpeechBubbles.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

// Tells a result that has been recorded already, and leads back to the map.
class GameplayResultScreen : public UIFullScreen<> {
 public:
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;
  Node* wonContainer = nullptr;
  Node* lostContainer = nullptr;

  void Setup(bool hasWon, bool goesToNextLevel, int stageId, int talkOptionIndex,
             std::vector<RewardData> rewardLines);

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDrawScreen(CancellationToken token) override;
  Task<> GoToSelectStageScreen();

  int currentStageId = 0;
  bool willGoToNextLevel = false;
  const SituationInfo* situationInfo = nullptr;
  std::string resultMessage;
  std::vector<RewardData> rewards;
};

}  // namespace dizerod
