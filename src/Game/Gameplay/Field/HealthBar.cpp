/*
 * Sets the front layer at once and lets the back layer trail after an animated loss, by a clock
 * that RunUpdate advances.
 */
#include "Game/Gameplay/Field/HealthBar.h"

#include "Engine/Graphics/Image.h"

namespace dizerod {

void HealthBar::SetMaxHealth(float value) {
  health = maxHealth = value;
  middlegroundMask->fillAmount = foregroundMask->fillAmount = 1;
  isAnimating = false;
}

void HealthBar::ChangeHealth(float newHealth, bool shouldAnimate) {
  const float previous = std::exchange(health, std::max(std::min(newHealth, maxHealth), 0.0f));
  foregroundMask->fillAmount = maxHealth > 0 ? health / maxHealth : 0;
  if (shouldAnimate && health < previous) {
    isAnimating = true;
    // A further loss sets the delay anew, even while the back layer is already shrinking.
    animationStartsAt = totalTime + animationDelay;
  } else if (!shouldAnimate && !isAnimating) {
    middlegroundMask->fillAmount = foregroundMask->fillAmount;
  }
}

void HealthBar::RunUpdate(float deltaTime) {
  totalTime += deltaTime;
  if (!isAnimating || totalTime <= animationStartsAt) return;
  const float trailing = middlegroundMask->fillAmount - animationSpeed * deltaTime;
  isAnimating = trailing > foregroundMask->fillAmount;
  // Stops exactly at the front layer: from 0.72 a step of 0.05 would pass 0.7, so it ends on 0.7.
  middlegroundMask->fillAmount = isAnimating ? trailing : foregroundMask->fillAmount;
}

}  // namespace dizerod
