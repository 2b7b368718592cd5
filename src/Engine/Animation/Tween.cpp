/*
 * Runs changes over time. A new tween applies its start value and joins the list in Tweens, whose
 * Advance moves the active ones on and then drops those that ended. Completion, a kill and the
 * node's destruction all go through End, where only the first of them counts.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Graphics/Graphic.h"
#include "Engine/Tasks/Guarded.h"

namespace dizerod {
namespace {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::OutBack:
      // Overshoots on purpose: t = 0.5 gives about 1.09, and t = 1 gives 1.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

Tween::Tween(Node& node, const TweenSettings& settings, std::function<void(float)> apply)
    : state(std::make_shared<State>(State{settings, std::move(apply)})) {
  state->apply(0);
  Tweens::Current().active.push_back(state);
  // The bare pointer does not keep the state alive; End disposes of the registration.
  state->killWithNode = node.DestroyToken().Register([self = state.get()] { self->End(false); });
}

Tween Tween::Scale(Node& node, Vec2 from, Vec2 to, const TweenSettings& settings) {
  return {node, settings, [&node, from, to](float t) { node.scale = Lerp(from, to, t); }};
}

Tween Tween::Alpha(Graphic& graphic, float from, float to, const TweenSettings& settings) {
  return {graphic.GetNode(), settings,
          [&graphic, from, to](float t) { graphic.color.a = Lerp(from, to, t); }};
}

void Tween::State::Advance(float deltaTime) {
  elapsed += deltaTime;
  const auto loops = static_cast<float>(settings.loops);
  // A duration of 0 goes straight to the end, without a division.
  const float progress = elapsed < settings.duration * loops ? elapsed / settings.duration : loops;
  // Folds the progress back on odd loops: 1.25 becomes 0.75, and two loops end at 0.
  apply(Eased(settings.ease, 1 - std::abs(1 - std::fmod(progress, 2.0f))));
  if (progress >= loops) End(true);
}

void Tween::State::End(bool isComplete) {
  if (!std::exchange(isActive, false)) return;
  killWithNode.Dispose();
  // Moved out first, so a callback that adds another cannot disturb the loop below.
  const auto completed = std::exchange(onComplete, {});
  const auto killed = std::exchange(onKill, {});
  for (const auto& callback : isComplete ? completed : killed) Guarded(callback);
}

void Tweens::Advance(float deltaTime) {
  // A tween that a callback starts first advances in the next frame.
  for (size_t i = 0, count = active.size(); i < count; ++i) {
    // Reached by index, since a callback may start a tween and so move the list's storage.
    if (active[i]->isActive) active[i]->Advance(deltaTime);
  }
  std::erase_if(active, [](const auto& tween) { return !tween->isActive; });
}

}  // namespace dizerod
