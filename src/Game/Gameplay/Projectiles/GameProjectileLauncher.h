/*
 * Holds a stage's launch schedules, the projectiles in flight and the pool that they come from.
 * Initialize fills the schedules from the records, and RunUpdate works through them each frame.
 * The public fields must be set beforehand: the indicator's parent and template for Initialize,
 * the area for the first update.
 */
#pragma once

#include <optional>
#include <vector>

#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Gameplay/Projectiles/GameProjectileIndicator.h"
#include "Game/Gameplay/Utils/NodePool.h"

namespace dizerod {

class GameplayArea;
class GameplaySimulation;

using ProjectilePool = NodePool<GameProjectile>;

// Launches the projectiles of a stage from beyond the right edge, and takes back those that are done.
class GameProjectileLauncher : public Script, public IGameUpdatable {
 public:
  GameProjectileLauncher(Node& poolParent, Node& projectileParent) : pool(poolParent, projectileParent) {}

  float cooldownSecondsToShowIndicator = 0.5f;
  const GameplayArea* gameplayArea = nullptr;
  Node* projectileIndicatorParent = nullptr;
  Template<GameProjectileIndicator> projectileIndicatorTemplate;

  void Initialize(const GameProjectileLauncherData& launcherData, GameplaySimulation& owner,
                  const GameCamera& camera);
  // In flight, the oldest first.
  const std::vector<GameProjectile*>& Projectiles() const { return projectiles; }

  void RunUpdate(float deltaTime) override;

 private:
  struct RepeatingProjectile {
    const GameProjectileData* data = nullptr;
    float cooldown = 0;
    // Null for a record that shows no indicator.
    GameProjectileIndicator* indicator = nullptr;
    // Between the announcement and the launch.
    std::optional<float> nextPositionY;
  };

  struct OneTimeProjectile {
    const GameProjectileData* data = nullptr;
    // Seconds left; the entry is dropped once this reaches 0.
    float launchTimer = 0;
  };

  void AddRepeating(const GameProjectileData& record, const GameCamera& camera);
  void RunRepeating(RepeatingProjectile& entry, float deltaTime);
  void RunOneTime(float deltaTime);
  void DespawnStrays();
  float DrawHeight() const;
  void Launch(const GameProjectileData& record, float y);
  void OnProjectileDestroyed(GameProjectile& projectile, bool force);
  void OnProjectileDisposed(GameProjectile& projectile);

  GameplaySimulation* simulation = nullptr;
  // Owns the records that both schedules and the projectiles in flight point to.
  GameProjectileLauncherData data;
  std::vector<RepeatingProjectile> repeatingProjectiles;
  std::vector<OneTimeProjectile> oneTimeProjectiles;
  // A projectile leaves this list when it is disposed, not already when it is destroyed.
  std::vector<GameProjectile*> projectiles;
  ProjectilePool pool;
};

}  // namespace dizerod
