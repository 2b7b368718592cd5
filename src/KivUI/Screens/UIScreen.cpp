/*
 * Runs a screen's draw and update steps and tracks its state through presentation, focus and
 * dismissal. Both kinds of run go through StartRun, which ties them to the dismissal token and
 * lets a new run replace one of its kind that is still going. The SetState methods change their
 * flags before they raise the event, so listeners see the new state. After Finish no run starts.
 */
#include "KivUI/Screens/UIScreen.h"

#include "Engine/Scene/Ref.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

void UIScreen::DrawScreen(const CancellationToken& token) {
  hasDrawOnce = true;
  StartRun(&draw, &UIScreen::OnDrawScreen, token).Forget();
  ForceUpdateScreen(token);
}

void UIScreen::UpdateScreen() {
  if (GetNode().IsActive() && !hasScheduledUpdateScreen) UpdateAtEndOfUpdate().Forget();
}

void UIScreen::ForceUpdateScreen(const CancellationToken& token) {
  if (GetNode().IsActive()) StartRun(&update, &UIScreen::OnUpdateScreen, token).Forget();
}

Task<> UIScreen::UpdateAtEndOfUpdate() {
  // Stays set until the wait ends, so ten requests in one frame give one run. It is cleared before
  // the run, so a request made during the run schedules another.
  hasScheduledUpdateScreen = true;
  co_await WaitFor(FramePoint::EndOfUpdate, DestroyToken());
  hasScheduledUpdateScreen = false;
  // One that left the scene meanwhile, or has not joined it yet, has its run forced when it comes back.
  if (!GetNode().IsActive()) co_return;
  co_await StartRun(&update, &UIScreen::OnUpdateScreen, CancellationToken());
}

Task<> UIScreen::StartRun(Run* run, Task<> (UIScreen::*step)(CancellationToken), CancellationToken token) {
  if (isFinished) co_return;
  // Comes before the source is replaced, after which the old run's token could no longer be
  // cancelled from here.
  if (run->isGoing) run->source.Cancel();
  run->source = CancellationSource(token, DismissCancellationToken());
  const CancellationToken runToken = run->source.Token();

  run->isGoing = true;
  const Undoer end([run] { run->isGoing = false; });
  Task<> own = (this->*step)(runToken);
  co_await WhenAll(std::move(own), run->event.CallAsync(runToken));
  co_await run->postEvent.CallAsync(runToken);
}

void UIScreen::AddEventToUpdateScreen(IEvent& event) {
  updateScreenStopListeners.push_back(event.AddListener([self = WeakRef<UIScreen>(*this)] {
    if (UIScreen* screen = self.Get()) screen->UpdateScreen();
  }));
}

Task<> UIScreen::WaitDismiss(const CancellationToken& token) {
  return isDismissed ? Task<>() : postDismissEvent.Wait(token);
}

UIScreen::RemoveFromTopRestorer UIScreen::DisableRemoveFromTop() {
  // Undo nested calls in reverse: the outer one saved true and the inner one false, so inner then
  // outer ends at true.
  return Undoer([self = WeakRef<UIScreen>(*this), wasEnabled = std::exchange(isRemoveFromTopEnabled, false)] {
    if (UIScreen* screen = self.Get()) screen->isRemoveFromTopEnabled = wasEnabled;
  });
}

Task<> UIScreen::SetStateToPresent(const CancellationToken& token) {
  isPresented = true;
  return presentEvent.CallAsync(token);
}

Task<> UIScreen::SetStateToFocusIn(const CancellationToken& token) {
  isFocused = true;
  return focusInEvent.CallAsync(token);
}

Task<> UIScreen::SetStateToFocusOut(const CancellationToken& token) {
  isFocused = false;
  actingWidget.reset();
  return focusOutEvent.CallAsync(token);
}

Task<> UIScreen::SetStateToDismiss(CancellationToken token) {
  isPresented = false;
  isDismissed = true;
  co_await dismissEvent.CallAsync(token);
  // Those waiting for the dismissal are called before the dismissal token is cancelled.
  postDismissEvent.Call();
  dismissSource.Cancel();
}

void UIScreen::Finish() {
  // Set first, so that nothing in OnFinalize can start a run.
  isFinished = true;
  EventStopListenerExtensions::DisposeAll(updateScreenStopListeners);
  updateScreenStopListeners.clear();
  OnFinalize();
  update.source.Cancel();
  draw.source.Cancel();
  dismissSource.Cancel();
}

}  // namespace dizerod
