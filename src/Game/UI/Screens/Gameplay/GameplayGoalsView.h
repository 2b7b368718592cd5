#pragma once

#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/UI/General/SpeechBubbles.h"

namespace dizerod {

// The briefing before a stage.
class GameplayGoalsView : public Script {
 public:
  SimpleButton* playButton = nullptr;
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;

  static std::string Briefing(const GameStageData& stageData);
  // Until the player presses play.
  Task<> Show(const GameStageData* stageData, CancellationToken token);
};

}  // namespace dizerod
