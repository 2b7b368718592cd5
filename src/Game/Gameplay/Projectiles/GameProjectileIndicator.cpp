/*
 * Marks a coming launch at its height, clamped to what the camera sees: with a view from -300 to
 * 300, a height of 450 shows at 300. While the marker is active, each update places it anew from
 * the original position.
 */
#include "Game/Gameplay/Projectiles/GameProjectileIndicator.h"

#include "Engine/Graphics/Image.h"
#include "Game/Gameplay/Field/GameCamera.h"

namespace dizerod {

void GameProjectileIndicator::Setup(const GameProjectileData& projectileData, const GameCamera& view) {
  warningSprite->color = projectileData.indicatorColor;
  camera = &view;
  Hide();
}

void GameProjectileIndicator::Show(Vec2 position) {
  originalPosition = position;
  GetNode().SetActive(true);
  Place();
}

void GameProjectileIndicator::RunUpdate(float /*deltaTime*/) {
  if (GetNode().IsActive()) Place();
}

void GameProjectileIndicator::Place() {
  const GameCamera::CheckLimitsResult view = camera->CheckLimits(originalPosition);
  SetPosition({originalPosition.x,
               std::clamp(originalPosition.y, view.cameraPositionBottom, view.cameraPositionTop)});
}

}  // namespace dizerod
