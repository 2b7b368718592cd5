/*
 * Reveals the other bee's feedback on the chosen answer, then brings in the continue button, whose
 * clicks fire finishEvent. Setup has to come before the drawing, which reads situationInfo and
 * feedbackMessage.
 */
#include "Game/UI/Screens/Situation/SituationFeedbackScreen.h"

#include "Game/App/Provider.h"

namespace dizerod {

void SituationFeedbackScreen::Setup(int stageId, int talkOptionIndex) {
  situationInfo = &Provider::Instance().Repository().GetSituation(stageId);
  // at() throws for an index without an option, such as the -1 that SituationScreen reports before
  // a choice.
  feedbackMessage = situationInfo->talkOptions.at(talkOptionIndex).feedback;
}

Task<> SituationFeedbackScreen::OnInitialize(CancellationToken /*token*/) {
  continueButton->OnClick().AddListener([this] { finishEvent.Call(); });
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  return {};
}

Task<> SituationFeedbackScreen::OnDrawScreen(CancellationToken /*token*/) {
  // The reveal runs until the screen is dismissed, whatever becomes of the token of this draw.
  const CancellationToken token = DismissCancellationToken();
  continueButton->GetNode().SetActive(false);
  npcBeeSpeechBubble->SetAvatar(*situationInfo->beeAvatar);
  co_await npcBeeSpeechBubble->RevealMessage(feedbackMessage, 500ms, token);
  co_await Delay(500ms, token);
  continueButton->GetNode().SetActive(true);
  co_await continueButton->Text().FadeIn(token);
}

Task<> SituationFeedbackScreen::ShowOnboarding(CancellationToken token) {
  // A key that is not due returns at once, so the second one gets its turn.
  co_await onboardingHelper.KeepScreenOpen(Onboardings::Keys::FirstStage, nullptr, token);
  co_await onboardingHelper.KeepScreenOpen(Onboardings::Keys::SecondStage, nullptr, token);
}

}  // namespace dizerod
