#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Scene/Ref.h"

namespace dizerod {

class Graphic;

enum class Ease { Linear, OutQuad, OutSine, OutBack };

struct TweenSettings {
  float duration = 0;
  Ease ease = Ease::OutQuad;
  // Every second loop runs backwards.
  int loops = 1;
};

// A handle to a change over time. It shows its start value at once, goes on while its node is inactive,
// and is killed when the node is destroyed.
class Tween {
 public:
  // `apply` gets the eased progress, from 0 to 1.
  Tween(Node& node, const TweenSettings& settings, std::function<void(float)> apply);

  static Tween Scale(Node& node, Vec2 from, Vec2 to, const TweenSettings& settings);
  static Tween Alpha(Graphic& graphic, float from, float to, const TweenSettings& settings);

  bool IsActive() const { return state->isActive; }
  // Stops where it is.
  void Kill() const { state->End(false); }
  // Exactly one of the two kinds of callback runs.
  void OnComplete(std::function<void()> callback) const { state->onComplete.push_back(std::move(callback)); }
  void OnKill(std::function<void()> callback) const { state->onKill.push_back(std::move(callback)); }

 private:
  friend class Tweens;

  struct State {
    TweenSettings settings;
    std::function<void(float)> apply;
    Undoer killWithNode;
    std::vector<std::function<void()>> onComplete;
    std::vector<std::function<void()>> onKill;
    float elapsed = 0;
    bool isActive = true;

    void Advance(float deltaTime);
    void End(bool isComplete);
  };

  std::shared_ptr<State> state;
};

class Tweens : public Service<Tweens> {
 public:
  void Advance(float deltaTime);

 private:
  friend class Tween;

  std::vector<std::shared_ptr<Tween::State>> active;
};

}  // namespace dizerod
