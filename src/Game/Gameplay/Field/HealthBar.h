#pragma once

#include "Engine/Scene/Script.h"
#include "Game/Gameplay/IGameUpdatable.h"

namespace dizerod {

class Image;

// A bar with a second layer behind it, which lingers after a loss and then catches up.
class HealthBar : public Script, public IGameUpdatable {
 public:
  float animationDelay = 0;
  // In whole bars a second.
  float animationSpeed = 1;
  Image* middlegroundMask = nullptr;
  Image* foregroundMask = nullptr;

  // Also fills the bar.
  void SetMaxHealth(float value);
  void ChangeHealth(float newHealth, bool shouldAnimate);

  void RunUpdate(float deltaTime) override;

 private:
  float health = 0;
  float maxHealth = 0;
  float totalTime = 0;
  float animationStartsAt = 0;
  bool isAnimating = false;
};

}  // namespace dizerod
