/*
 * Decides when and at what height projectiles enter, and returns them to a pool. Initialize sorts
 * the records into repeating and one-time ones; each update then counts their timers down,
 * launches what is due and removes strays. Removal takes two steps: the simulation is asked to
 * drop the projectile, and the disposed callback then takes it off the list and gives it back to
 * the pool.
 */
#include "Game/Gameplay/Projectiles/GameProjectileLauncher.h"

#include "Engine/Core/Random.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {
namespace {

constexpr float kLimitOffset = 100;
constexpr float kProjectileOriginXOffset = 40;
constexpr float kDespawnOffset = 250;

// The drawn value serves as the seconds until the next launch: limits of 2 and 4 mean a wait of 2
// to 4 seconds.
float DrawCooldown(const GameProjectileData& record) {
  return Random::Current().Range(record.minLaunchPerSecond, record.maxLaunchPerSecond);
}

}  // namespace

void GameProjectileLauncher::Initialize(const GameProjectileLauncherData& launcherData,
                                        GameplaySimulation& owner, const GameCamera& camera) {
  simulation = &owner;
  // Pointers to the records are kept from here on, so the loop runs over this copy and not the
  // argument, and the list must not change afterwards.
  data = launcherData;
  for (const GameProjectileData& record : data.projectileDataList) {
    if (record.launchTime) {
      oneTimeProjectiles.push_back({&record, *record.launchTime});
    } else {
      AddRepeating(record, camera);
    }
  }
}

void GameProjectileLauncher::AddRepeating(const GameProjectileData& record, const GameCamera& camera) {
  for (const RepeatingProjectile& other : repeatingProjectiles) {
    if (other.data->key == record.key) throw Error("There are two projectiles with key: {}", record.key);
  }
  RepeatingProjectile entry{&record, DrawCooldown(record)};
  if (record.showIndicator) {
    entry.indicator = &projectileIndicatorTemplate.Instantiate(*projectileIndicatorParent);
    entry.indicator->Setup(record, camera);
    simulation->AddUpdatable(*entry.indicator);
  }
  repeatingProjectiles.push_back(entry);
}

void GameProjectileLauncher::RunUpdate(float deltaTime) {
  for (RepeatingProjectile& entry : repeatingProjectiles) RunRepeating(entry, deltaTime);
  RunOneTime(deltaTime);
  DespawnStrays();
}

void GameProjectileLauncher::RunRepeating(RepeatingProjectile& entry, float deltaTime) {
  entry.cooldown -= deltaTime;
  // The height is drawn once per cycle, with or without an indicator. At a threshold of 0.5 the
  // warning appears half a second ahead, at the height of the launch.
  if (!entry.nextPositionY && entry.cooldown <= cooldownSecondsToShowIndicator) {
    entry.nextPositionY = DrawHeight();
    if (entry.indicator) entry.indicator->Show({gameplayArea->RightLimit(), *entry.nextPositionY});
  }
  if (entry.cooldown > 0) return;

  entry.cooldown = DrawCooldown(*entry.data) + deltaTime - entry.cooldown;
  // A cooldown of 0 or less has also passed the threshold above, as long as that is not negative,
  // so a height is set.
  Launch(*entry.data, entry.nextPositionY.value());
  entry.nextPositionY.reset();
  if (entry.indicator) entry.indicator->Hide();
}

void GameProjectileLauncher::RunOneTime(float deltaTime) {
  for (auto entry = oneTimeProjectiles.rbegin(); entry != oneTimeProjectiles.rend(); ++entry) {
    entry->launchTimer -= deltaTime;
    if (entry->launchTimer <= 0) Launch(*entry->data, DrawHeight());
  }
  std::erase_if(oneTimeProjectiles, [](const OneTimeProjectile& entry) { return entry.launchTimer <= 0; });
}

void GameProjectileLauncher::DespawnStrays() {
  // The negative inset widens the area by 250. Beyond it on the left any projectile is removed, on
  // the other sides only a bee that has stopped homing.
  const Rect bounds = gameplayArea->Bounds(Insets::All(-kDespawnOffset));
  for (GameProjectile* projectile : projectiles) {
    const Vec2 position = projectile->Position();
    if (position.x <= bounds.min.x || (projectile->HasGivenUpHoming() && !bounds.Contains(position))) {
      simulation->RemoveUpdatable(*projectile);
    }
  }
}

float GameProjectileLauncher::DrawHeight() const {
  const Rect band = gameplayArea->Bounds(Insets::All(kLimitOffset));
  return Random::Current().Range(band.min.y, band.max.y);
}

void GameProjectileLauncher::Launch(const GameProjectileData& record, float y) {
  GameProjectile& projectile = pool.Get(record.key, record.actorTemplate);
  projectile.Setup(
      simulation->BeeTargetTransform(), record, {gameplayArea->RightLimit() + kProjectileOriginXOffset, y},
      [this](GameProjectile& destroyed, bool force) { OnProjectileDestroyed(destroyed, force); },
      [this](GameProjectile& disposed) { OnProjectileDisposed(disposed); });
  projectiles.push_back(&projectile);
  simulation->AddUpdatable(projectile);
}

void GameProjectileLauncher::OnProjectileDestroyed(GameProjectile& projectile, bool force) {
  // Otherwise the projectile flies on, hidden if it had particles to play, until DespawnStrays
  // removes it.
  if (force || projectile.IsDestroyable()) simulation->RemoveUpdatable(projectile);
}

void GameProjectileLauncher::OnProjectileDisposed(GameProjectile& projectile) {
  std::erase(projectiles, &projectile);
  pool.Return(projectile.Key(), projectile);
}

}  // namespace dizerod
