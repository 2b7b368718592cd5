/*
 * Pairs the visible rows with the options of one SituationInfo: row n shows option n, so there
 * must be at least as many rows as options. By the time FinishEvent fires, SelectedTalkOptionIndex
 * tells which answer was given.
 */
#pragma once

#include "Game/UI/General/SpeechBubbles.h"
#include "Game/UI/Utils/OnboardingHelper.h"

namespace dizerod {

// One row of the answers.
struct SituationTalkOption {
  // Disabled is only a colour; the button stays clickable and answers with an alert.
  enum class State { Default, Selected, Disabled };

  Image* backgroundImage = nullptr;
  SimpleButton* button = nullptr;
  Color defaultColor;
  Color selectedColor;
  Color disabledColor;

  void SetState(State state) const;
};

// Another bee's dilemma. A tap on an answer shows Zunira's thought; a second one makes her say it.
class SituationScreen : public UIFullScreen<> {
 public:
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;
  PlayerBeeSpeechBubble* playerBeeSpeechBubble = nullptr;
  std::vector<SituationTalkOption> talkOptions;
  SimpleButton* talkContinueButton = nullptr;
  Node* confirmChoiceText = nullptr;
  Animator* talkOptionsAnimator = nullptr;
  SimpleButton* closeButton = nullptr;

  // Keeps the pointer without a copy, so the info must outlive the use of this screen.
  void Setup(const SituationInfo* info) { situationInfo = info; }
  IEvent& FinishEvent() { return finishEvent; }
  // -1 before any.
  int SelectedTalkOptionIndex() const { return currentTalkOptionIndex; }

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDrawScreen(CancellationToken token) override;
  Task<> PlayIntro(CancellationToken token);
  Task<> SelectTalkOption(int optionIndex);
  Task<> ConfirmTalkOption();
  Task<> ShowOnboarding(CancellationToken token);
  void ShowRowStates() const;
  std::vector<std::string> MissingTypes(int optionIndex) const;
  int OptionCount() const { return static_cast<int>(situationInfo->talkOptions.size()); }

  const SituationInfo* situationInfo = nullptr;
  // Indexes both the rows and the options of situationInfo. Only SelectTalkOption changes it.
  int currentTalkOptionIndex = -1;
  Event finishEvent;
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
