#pragma once

#include "Game/UI/General/SpeechBubbles.h"
#include "Game/UI/Utils/OnboardingHelper.h"

namespace dizerod {

// What the other bee makes of the answer.
class SituationFeedbackScreen : public UIFullScreen<> {
 public:
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;
  SimpleButton* continueButton = nullptr;

  void Setup(int stageId, int talkOptionIndex);
  // At every click of the continue button.
  IEvent& FinishEvent() { return finishEvent; }

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDrawScreen(CancellationToken token) override;
  Task<> ShowOnboarding(CancellationToken token);

  const SituationInfo* situationInfo = nullptr;
  std::string feedbackMessage;
  Event finishEvent;
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
