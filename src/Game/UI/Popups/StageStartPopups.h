/*
 * Declares a popup with a single spoken message and a popup that asks for a difficulty. Both take
 * their input through Setup, which has to run before they are shown, and both remove themselves
 * when the player is done.
 */
#pragma once

#include "Game/UI/General/SpeechBubbles.h"
#include "Game/UI/Utils/OnboardingHelper.h"
#include "KivUI/UpdateCheckers.h"

namespace dizerod {

// A bee says one thing, and the popup leaves after the continue button.
class BeeTalkPopup : public UIPopupScreen<> {
 public:
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;

  void Setup(const BeeAvatarInfo* avatar, std::string text);

 private:
  Task<> OnDrawScreen(CancellationToken token) override;

  // Not owned; null until Setup has run.
  const BeeAvatarInfo* avatarInfo = nullptr;
  std::string message;
};

// Answers with the chosen difficulty.
class SelectDifficultyPopup : public UIPopupScreen<std::string> {
 public:
  SmartButton* easyDifficultyButton = nullptr;
  SmartButton* mediumDifficultyButton = nullptr;
  SmartButton* hardDifficultyButton = nullptr;

  void Setup(int id) { stageId = id; }
  // Sets the result and closes the popup if the player may play the stage at this difficulty, and
  // shows an alert otherwise.
  Task<> SelectDifficulty(const std::string& difficulty);

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnUpdateScreen(CancellationToken token) override;
  Task<> ShowOnboarding(CancellationToken token);
  std::array<std::pair<SmartButton*, const char*>, 3> Choices() const;

  int stageId = 0;
  // Listens to the player cache, so the buttons are restyled after progress has changed and not on
  // every update.
  EventUpdateChecker updateChecker;
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
