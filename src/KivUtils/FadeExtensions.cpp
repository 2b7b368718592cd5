/*
 * Steps a node's alpha along a straight line, frame by frame, until the duration has passed.
 */
#include "KivUtils/FadeExtensions.h"

#include "Engine/Core/Clock.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod::FadeExtensions {

Task<> Fade(Ref<Node> group, float fromAlpha, float toAlpha, float duration, float delay,
            CancellationToken token) {
  // Counting from the end of the delay keeps the elapsed time negative until then: with a delay of
  // 2 and a duration of 1, alpha is halfway at 2.5 seconds.
  const double start = Clock::Current().Now() + delay;
  const auto elapsed = [start] { return static_cast<float>(Clock::Current().Now() - start); };
  while (elapsed() < duration) {
    group->alpha = elapsed() > 0 ? Lerp(fromAlpha, toAlpha, elapsed() / duration) : fromAlpha;
    co_await NextFrame(FramePoint::EndOfUpdate, token);
  }
  // The last step in the loop falls short of the end value, so it is set here.
  group->alpha = toAlpha;
}

}  // namespace dizerod::FadeExtensions
