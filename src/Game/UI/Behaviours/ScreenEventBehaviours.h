#pragma once

#include <functional>

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Tween.h"
#include "KivUI/Screens/UIScreenBehaviour.h"

namespace dizerod {

enum class EventMode { None, Present, FocusIn, FocusOut, Dismiss, DrawScreen, UpdateScreen };

// Plays an effect at a point of its screen's life, which waits for it.
class ScreenEventBehaviour : public UIScreenBehaviour {
 public:
  explicit ScreenEventBehaviour(EventMode eventMode) : eventMode(eventMode) {}

 private:
  virtual Task<> Play(const CancellationToken& token) = 0;
  void Initialize() override;
  Task<> Run(CancellationToken token);
  IEvent& ChosenEvent() const;

  EventMode eventMode;
};

class AnimationBehaviour : public ScreenEventBehaviour {
 public:
  AnimationBehaviour(EventMode eventMode, ClipPlayer& animation)
      : ScreenEventBehaviour(eventMode), animation(&animation) {}

 private:
  Task<> Play(const CancellationToken& token) override;

  ClipPlayer* animation;
};

// Fades its own node.
class FadeBehaviour : public ScreenEventBehaviour {
 public:
  enum class FadeMode { FadeIn, FadeOut };

  FadeBehaviour(EventMode eventMode, FadeMode fadeMode)
      : ScreenEventBehaviour(eventMode), fadeMode(fadeMode) {}

  float delay = 0;
  float duration = 0.125f;
  // While it answers true, the fade waits to start, the delay running on meanwhile.
  std::function<bool()> holdWhile;

 private:
  Task<> Play(const CancellationToken& token) override;
  Task<> FadeAfterHold(CancellationToken token);
  Task<> Fade(float afterDelay, const CancellationToken& token);

  FadeMode fadeMode;
};

// Pulses its own node.
class ScaleBehaviour : public ScreenEventBehaviour {
 public:
  using ScreenEventBehaviour::ScreenEventBehaviour;

  float duration = 0.075f;
  float deltaScaleMult = 1.025f;
  Ease easeMode = Ease::OutSine;

 private:
  Task<> Play(const CancellationToken& token) override;

  std::optional<Vec2> originalScale;
};

}  // namespace dizerod
