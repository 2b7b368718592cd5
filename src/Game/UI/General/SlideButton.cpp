/*
 * Follows a drag to the right with a fill and a slight growth, and clicks if it is released at
 * full distance. While the listeners run, further drags are ignored and the fill stays as it was;
 * it empties when they end.
 */
#include "Game/UI/General/SlideButton.h"

#include "Engine/Tasks/Scheduler.h"
#include "Game/UI/Extensions/Extensions.h"

namespace dizerod {
namespace {

float Progress(const PointerEvent& event) {
  // A drag of 350 to the right gives 0.5; any drag to the left gives 0.
  return Clamp01((event.position.x - event.pressPosition.x) / SlideButton::kConfirmationDragDistance);
}

}  // namespace

void SlideButton::SetInteractable(bool value) {
  interactable = value;
  Show(0);
}

void SlideButton::OnDrag(const PointerEvent& event) {
  if (interactable && !isClicking) Show(Progress(event));
}

void SlideButton::OnEndDrag(const PointerEvent& event) {
  if (!interactable || isClicking) return;
  // Judged at the release, so reaching the end and sliding back doesn't confirm.
  if (Progress(event) >= 1 && !event.isCanceled) {
    Click().Forget();
  } else {
    Show(0);
  }
}

void SlideButton::Show(float progress) const {
  foregroundMask->fillAmount = progress;
  rootLayoutRect->scale = originalScale * Lerp(1.0f, kDragScaleUpMultiplier, progress);
}

Task<> SlideButton::Click() {
  isClicking = true;
  // Runs on a failure or a cancellation too, so that the button can be dragged again.
  const Undoer end([this] {
    isClicking = false;
    Show(0);
  });
  if (hasClickAnimation) {
    const Tween pulse = Tween::Scale(*rootLayoutRect, originalScale, originalScale * kDragScaleUpMultiplier,
                                     {.duration = 0.1f, .loops = 2});
    co_await TweenTaskExtensions::ToTask(pulse, DestroyToken());
    co_await Delay(20ms, DestroyToken());
  }
  co_await onClickEvent.CallAsync();
  DestroyToken().ThrowIfCanceled();
}

}  // namespace dizerod
