#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Tasks/Task.h"

// Linear fades of a node's alpha, in seconds of game time, one step at the end of each update.
namespace dizerod::FadeExtensions {

// Shows `fromAlpha` at once and through the delay. A cancelled fade stays where it was.
Task<> Fade(Ref<Node> group, float fromAlpha, float toAlpha, float duration, float delay,
            CancellationToken token);

inline Task<> FadeIn(Node& group, float duration, float delay, const CancellationToken& token) {
  return Fade(group, 0, 1, duration, delay, token);
}
inline Task<> FadeIn(Node& group, float duration, const CancellationToken& token) {
  return FadeIn(group, duration, 0, token);
}
inline Task<> FadeOut(Node& group, float duration, float delay, const CancellationToken& token) {
  return Fade(group, 1, 0, duration, delay, token);
}
inline Task<> FadeOut(Node& group, float duration, const CancellationToken& token) {
  return FadeOut(group, duration, 0, token);
}

}  // namespace dizerod::FadeExtensions
