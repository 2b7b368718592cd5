/*
 * Shows the shared continue button until it is clicked or either token is cancelled.
 */
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"

#include "Game/UI/General/SmartText.h"

namespace dizerod {

Task<> FeedbackScreen::WaitContinueClick(CancellationToken token) {
  const CancellationSource linked(DismissCancellationToken(), token);
  continueButton->GetNode().SetActive(true);
  // Runs on every way out, cancellation included, but leaves the button alone once the screen
  // itself is dismissed.
  const Undoer hide([this] {
    if (!DismissCancellationToken().IsCanceled()) continueButton->GetNode().SetActive(false);
  });

  // Taps during the fade must not count as the click.
  continueButton->interactable = false;
  co_await continueButton->Text().FadeIn(linked.Token());
  continueButton->interactable = true;
  co_await continueButton->OnClick().Wait(linked.Token());
}

}  // namespace dizerod
