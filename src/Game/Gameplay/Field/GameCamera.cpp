/*
 * Moves the camera and fits its view to the screen. A running shake holds back the following; in
 * the update that ends it, following resumes. Both work on the node's position, which following
 * keeps between 0 and PositionLimitTop.
 */
#include "Game/Gameplay/Field/GameCamera.h"

#include "Engine/Scene/Camera.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Field/GameplayArea.h"

namespace dizerod {

float GameCamera::PositionLimitTop() const {
  constexpr float kLimitOffset = 420;
  // A limit at 1620 gives 1200, and one at 300 gives 0, which turns following off in RunUpdate.
  return std::max(gameplayArea->TopLimit() - kLimitOffset, 0.0f);
}

GameCamera::CheckLimitsResult GameCamera::CheckLimits(Vec2 position) const {
  const float halfScreenHeight = Device::Current().screenSize.y / 2;
  const float top = Position().y + halfScreenHeight;
  const float bottom = Position().y - halfScreenHeight;
  return {.isOffTop = position.y > top,
          .isOffBottom = position.y < bottom,
          .cameraPositionTop = top,
          .cameraPositionBottom = bottom};
}

// A wider screen shows less of the field's height, never more of its width.
void GameCamera::FitScreen() {
  const Vec2 ratio = Device::Current().screenSize / kReferenceResolution;
  // Twice the reference width at the reference height halves the size. A narrower screen stays at
  // the full size.
  viewCamera->orthographicSize = Camera::kReferenceSize * std::min(ratio.y / ratio.x, 1.0f);
}

void GameCamera::RunUpdate(float deltaTime) {
  if (shake) RunShake(deltaTime);
  if (!shake && PositionLimitTop() > 0) Follow(deltaTime);
}

void GameCamera::RunShake(float deltaTime) {
  shake->totalTime += deltaTime;
  // Each offset starts from the same place, so offsets do not add up and the shake ends where it
  // began.
  SetPosition(shake->startPosition);
  if (shake->totalTime > shake->duration) return shake.reset();
  const float offset = takeDamageVerticalShakeCurve.Evaluate(shake->totalTime / shake->duration);
  GetNode().position.y += offset * takeDamageShakeMultiplier;
}

// Close to the bee, and once it stops, the camera coasts at the speed that it had.
void GameCamera::Follow(float deltaTime) {
  const float distance = std::abs(bee->Position().y - Position().y);
  if (!bee->IsMoving()) {
    if (distance < 0.001f) speed = 0;
  } else if (distance > data.maxSpeedDistance) {
    speed = std::abs(bee->Velocity().y);
  } else if (distance > data.minSpeedDistance) {
    // Nearer than minSpeedDistance no branch applies, and the last speed stays in use.
    speed = std::abs(bee->Velocity().y * data.minSpeedRatio);
  }
  if (speed == 0) return;
  MoveToHeight(bee->Position().y, speed * deltaTime);
  GetNode().position.y = std::clamp(Position().y, 0.0f, PositionLimitTop());
}

}  // namespace dizerod
