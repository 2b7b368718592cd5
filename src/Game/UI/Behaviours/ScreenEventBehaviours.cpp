/*
 * Runs visual effects as listeners of a screen's events. Initialize hooks Run to the event that
 * eventMode picks, and Run calls the subclass's Play with a token that joins the caller's and the
 * behaviour's own DestroyToken. A clip, a fade and a scale pulse are the effects, each handing
 * back a task for the screen to wait on.
 */
#include "Game/UI/Behaviours/ScreenEventBehaviours.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Tasks/Scheduler.h"
#include "Game/UI/Extensions/Extensions.h"
#include "KivUtils/FadeExtensions.h"
#include "KivUtils/TaskHelpers.h"

namespace dizerod {

void ScreenEventBehaviour::Initialize() {
  StopOnDestroy(ChosenEvent().AddTaskListener([this](const CancellationToken& token) { return Run(token); }));
}

// An effect that goes with its widget is merely over: the screen's transition must not fail with it.
Task<> ScreenEventBehaviour::Run(CancellationToken token) {
  try {
    co_await Play(CancellationSource(token, DestroyToken()).Token());
  } catch (const OperationCanceled&) {
    // The exception does not tell which side cancelled. If it was the caller, this throws again;
    // otherwise the effect ends quietly.
    token.ThrowIfCanceled();
  }
}

IEvent& ScreenEventBehaviour::ChosenEvent() const {
  switch (eventMode) {
    case EventMode::None:
      return NullEvent::Instance();
    case EventMode::Present:
      return Screen().PresentEvent();
    case EventMode::FocusIn:
      return Screen().FocusInEvent();
    case EventMode::FocusOut:
      return Screen().FocusOutEvent();
    case EventMode::Dismiss:
      return Screen().DismissEvent();
    case EventMode::DrawScreen:
      return Screen().PostDrawScreenEvent();
    case EventMode::UpdateScreen:
      return Screen().PostUpdateScreenEvent();
  }
  // Reached only by a value cast from outside the enumeration.
  throw Error("Invalid event mode {}", static_cast<int>(eventMode));
}

Task<> AnimationBehaviour::Play(const CancellationToken& token) {
  const auto isPlaying = [clip = Ref(animation)] { return clip->IsPlaying(); };
  animation->Play();
  CancellationTokenHelper::ListenCancel([clip = Ref(animation)] { clip->Stop(); }, isPlaying, token);
  return WaitWhile(isPlaying, token);
}

Task<> FadeBehaviour::Play(const CancellationToken& token) {
  if (!IsEnabled()) return {};
  return holdWhile ? FadeAfterHold(token) : Fade(delay, token);
}

Task<> FadeBehaviour::FadeAfterHold(CancellationToken token) {
  const double start = Clock::Current().Now();
  co_await WaitWhile(holdWhile, token);
  const auto held = static_cast<float>(Clock::Current().Now() - start);
  // Time spent holding counts towards the delay: with a delay of 0.5, a hold of 0.2 leaves 0.3 to
  // wait, and a hold of 0.8 leaves none.
  co_await Fade(std::max(0.0f, delay - held), token);
}

Task<> FadeBehaviour::Fade(float afterDelay, const CancellationToken& token) {
  const float from = fadeMode == FadeMode::FadeIn ? 0 : 1;
  // The target is the opposite end: a fade in runs from 0 to 1, a fade out from 1 to 0.
  return FadeExtensions::Fade(GetNode(), from, 1 - from, duration, afterDelay, token);
}

Task<> ScaleBehaviour::Play(const CancellationToken& token) {
  // Taken on the first play only. Reading it each time would let a pulse that was cut short pass
  // its enlarged scale on as the new original.
  if (!originalScale) originalScale = GetNode().scale;
  const TweenSettings thereAndBack{.duration = duration, .ease = easeMode, .loops = 2};
  // With the default multiplier, a scale of 2 is tweened towards 2.05.
  return TweenTaskExtensions::ToTask(
      Tween::Scale(GetNode(), *originalScale, *originalScale * deltaScaleMult, thereAndBack), token);
}

}  // namespace dizerod
