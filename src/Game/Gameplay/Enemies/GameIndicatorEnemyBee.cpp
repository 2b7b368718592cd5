/*
 * Keeps a marker at the edge of the view, level with the enemy's x, for as long as the enemy is
 * out of sight above or below.
 */
#include "Game/Gameplay/Enemies/GameIndicatorEnemyBee.h"

#include "Game/Gameplay/Enemies/GameEnemyBee.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {

void GameIndicatorEnemyBee::Setup(GameplaySimulation& owner, const GameEnemyBee& enemy,
                                  const GameCamera& view) {
  simulation = &owner;
  bee = &enemy;
  camera = &view;
  GetNode().SetActive(false);
}

void GameIndicatorEnemyBee::RunUpdate(float /*deltaTime*/) {
  constexpr float kOffset = 125;
  const GameCamera::CheckLimitsResult view = camera->CheckLimits(bee->Position());
  GetNode().SetActive(!view.IsOnLimits());
  indicatorTop->SetActive(view.isOffTop);
  indicatorBottom->SetActive(view.isOffBottom);
  // The marker sits 125 inside the edge: with the top at 540 it is at 415. In view the bottom
  // height is taken, but the node is hidden then.
  SetPosition({bee->Position().x,
               view.isOffTop ? view.cameraPositionTop - kOffset : view.cameraPositionBottom + kOffset});
}

void GameIndicatorEnemyBee::RunEvent(const GameEvent& event) {
  const auto* dead = std::get_if<GameEventEnemyBeeDead>(&event);
  if (dead && dead->enemyBee == bee) simulation->RemoveUpdatable(*this);
}

}  // namespace dizerod
