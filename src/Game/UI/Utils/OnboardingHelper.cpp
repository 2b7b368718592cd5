/*
 * Runs a screen's tutorial steps on its draw, present and focus-in events and manages their hold
 * on the shared overlay. StartOnboarding takes the overlay and the restorers, and StopOnboarding
 * gives them back. In between, a loss of focus lends the touches to the covering screen.
 */
#include "Game/UI/Utils/OnboardingHelper.h"

#include "Game/App/Provider.h"

namespace dizerod {

bool IsOnboarding(const std::string& key) {
  return Provider::Instance().OnboardingCache().IsOnboarding(key);
}

void CompleteOnboarding(const std::string& key) {
  Provider::Instance().OnboardingCache().CompleteOnboarding(key);
}

void OnboardingHelper::Initialize(OnboardingCallback stepRunner) {
  if (!Provider::Instance().OnboardingCache().IsEnabled()) return;
  callback = std::move(stepRunner);
  screen->DrawScreenEvent().AddListener([this] { Run(ScreenEvent::Draw).Forget(); });
  screen->PresentEvent().AddListener([this] { Run(ScreenEvent::Present).Forget(); });
  screen->FocusInEvent().AddListener([this] { OnFocusIn(); });
  screen->FocusOutEvent().AddListener([this] { OnFocusOut(); });
  screen->DismissEvent().AddListener([this] { Dispose(); });
}

Task<> OnboardingHelper::Run(ScreenEvent screenEvent) {
  // Held across the wait for the callback. An event that comes in meanwhile is dropped, not
  // queued.
  const Locker::Unlocker turn = locker.LockIfAvailable();
  if (turn) co_await callback(screenEvent, screen->DismissCancellationToken());
}

OnboardingHelper::OnboardingStopper OnboardingHelper::StartOnboarding(bool blockTouch,
                                                                      bool disableRemoveFromTop) {
  // The empty stopper undoes nothing, so a nested start cannot end the outer one.
  if (overlay.Get()) return {};
  OnboardingScreen& taken = Provider::Instance().OnboardingScreen();
  overlay = taken;
  if (blockTouch) touchRestorer = taken.BlockTouch();
  if (disableRemoveFromTop) removeFromTopRestorer = screen->DisableRemoveFromTop();
  taken.HideAll();
  return {&taken, Undoer([this] { StopOnboarding(); })};
}

void OnboardingHelper::StopOnboarding() {
  if (!overlay.Get()) return;
  overlay.Get()->HideAll();
  // Both restorers must act before Dispose, which tells them to keep things as they are.
  touchRestorer.Dispose();
  removeFromTopRestorer.Dispose();
  Dispose();
}

Task<> OnboardingHelper::KeepScreenOpen(std::string key, Node* closeButton, CancellationToken token) {
  if (!IsOnboarding(key)) co_return;
  if (closeButton) closeButton->SetActive(false);
  // Lives in the coroutine's frame, so leaving stays disabled until the wait ends.
  const UIScreen::RemoveFromTopRestorer restorer = screen->DisableRemoveFromTop();
  co_await screen->WaitDismiss(token);
}

// The screen that covers this one gets the touches and the overlay, until this one has the focus again.
void OnboardingHelper::OnFocusOut() {
  if (!overlay.Get() || !locker.IsLocked()) return;
  // Releases the old restorer from its duty, so that overwriting it does not block the touches
  // again.
  focusTouchRestorer.Keep();
  focusTouchRestorer = overlay.Get()->UnblockTouch();
  overlay.Get()->HideAll();
}

void OnboardingHelper::OnFocusIn() {
  // Touches go back to the tutorial first. If its step is still running, the lock makes the Run
  // below do nothing.
  focusTouchRestorer.Dispose();
  Run(ScreenEvent::FocusIn).Forget();
}

// Restores nothing: the blocker's state now belongs to the screen below.
void OnboardingHelper::Dispose() {
  overlay = {};
  touchRestorer.Keep();
  focusTouchRestorer.Keep();
  removeFromTopRestorer.Keep();
}

}  // namespace dizerod
