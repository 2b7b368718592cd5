/*
 * Moves the collecting bee and takes in what touches her. Without a chase she drifts between
 * random points. RunEvent counts new scoring projectiles and starts a chase, which lasts until its
 * projectile passes her or is removed, or until she touches a scoring one. Setup has to come
 * first, since wandering reads the area and the start x stored there.
 */
#include "Game/Gameplay/Enemies/GameEnemyBeeCollector.h"

#include "Engine/Core/Random.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"

namespace dizerod {
namespace {

constexpr float kLimitOffset = 170;
constexpr float kWanderSpeedRatio = 0.5f;
constexpr float kHoverSpeedRatio = 0.15f;
constexpr float kHoverRange = 50;

float DrawAround(float center) {
  return Random::Current().Range(center - kHoverRange, center + kHoverRange);
}

}  // namespace

void GameEnemyBeeCollector::Setup(GameplaySimulation& owner, const GameplayArea& area,
                                  const GameEnemyBeeData& enemyData, bool collectsForPlayer) {
  BaseSetup(owner, enemyData);
  gameplayArea = &area;
  shouldCollectToPlayer = collectsForPlayer;
  initialX = Position().x;
  randomDestiny = DrawDestiny();
}

float GameEnemyBeeCollector::DrawX() const {
  return Random::Current().Range(initialX, initialX + data.collector.maxForwardDistance);
}

Vec2 GameEnemyBeeCollector::DrawDestiny() const {
  // Only the heights of the band are used, as x comes from DrawX. With limits at -540 and 540, the
  // draw lies between -370 and 370.
  const Rect band = gameplayArea->Bounds(Insets::All(kLimitOffset));
  return {DrawX(), Random::Current().Range(band.min.y, band.max.y)};
}

void GameEnemyBeeCollector::RunUpdate(float deltaTime) {
  if (chase && Position().x > chase->projectile->Position().x + 1) chase.reset();
  if (chase) {
    RunChase(data.speed * deltaTime);
  } else {
    Wander(data.speed * deltaTime);
  }
}

void GameEnemyBeeCollector::Wander(float step) {
  if (IsAt(randomDestiny)) randomDestiny = DrawDestiny();
  MoveToward(randomDestiny, step * kWanderSpeedRatio);
}

void GameEnemyBeeCollector::RunChase(float step) {
  const float y = chase->projectile->Position().y;
  // The approach ends as soon as the heights match, even if she is still short of forwardDistance.
  // After that she hovers around the spot she has reached.
  if (!chase->idleDestiny && std::abs(y - Position().y) > 0.001f) {
    MoveToward({chase->forwardDistance, y}, step);
    return;
  }
  if (!chase->idleDestiny || IsAt(*chase->idleDestiny))
    chase->idleDestiny = Vec2{DrawAround(Position().x), DrawAround(y)};
  MoveToward(*chase->idleDestiny, step * kHoverSpeedRatio);
}

void GameEnemyBeeCollector::RunEvent(const GameEvent& event) {
  if (chase) {
    // The chase holds a bare pointer, so it has to end when its projectile is removed.
    if (UpdatableOf<GameProjectile, GameEventUpdatableRemoved>(event) == chase->projectile) chase.reset();
    return;
  }
  const auto* added = UpdatableOf<GameProjectile, GameEventUpdatableAdded>(event);
  // With skipProjectiles at 3, the third one starts the chase. Only touching a scoring projectile
  // clears the count, so after a miss the next one starts a chase at once.
  if (added && added->Score() > 0 && ++skippedProjectiles >= data.collector.skipProjectiles)
    chase = Chase{added, DrawX()};
}

void GameEnemyBeeCollector::OnContactEnter(Sensor& other) {
  if (auto* bullet = other.Body().Get<GameBullet>()) return bullet->SetDestroyed();
  auto* projectile = other.Body().Get<GameProjectile>();
  if (!projectile) return;
  if (projectile->Score() > 0) {
    chase.reset();
    skippedProjectiles = 0;
  }
  if (projectile->IsCollectable() && shouldCollectToPlayer) {
    simulation->SendEvent(GameEventEnemyBeeCollectorCollectedMaterial{projectile});
  }
  projectile->SetDestroyed();
}

}  // namespace dizerod
