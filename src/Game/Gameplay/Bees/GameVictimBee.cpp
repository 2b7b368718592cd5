/*
 * Steers a companion bee up and down after the oldest projectile worth points, and turns what
 * touches her into events and lost health. Simulation events keep the list of projectiles up to
 * date, and RunUpdate follows its front entry between idle pauses. She is in Moving only while
 * that list has an entry, which SetState and RunEvent ensure together.
 */
#include "Game/Gameplay/Bees/GameVictimBee.h"

#include "Engine/Core/Random.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Enemies/GameEnemyBee.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Gameplay/Utils/ParticleEffect.h"

namespace dizerod {

void GameVictimBee::Setup(GameplaySimulation& owner, const GameVictimBeeData& victimData) {
  simulation = &owner;
  data = victimData;
  health = data.health;
  healthBar->SetMaxHealth(static_cast<float>(health));
}

void GameVictimBee::SetState(State next) {
  // With nothing to chase, a request to move becomes another idle period, so the list is looked at
  // again after each idleTime.
  state = materialProjectiles.empty() ? State::Idle : next;
  if (state == State::Idle) {
    idleTimer = data.idleTime;
  } else {
    currentSpeed = Random::Current().Range(data.minSpeed, data.maxSpeed);
  }
}

void GameVictimBee::RunUpdate(float deltaTime) {
  healthBar->RunUpdate(deltaTime);
  idleTimer -= deltaTime;
  if (state == State::Idle && idleTimer <= 0) SetState(State::Moving);
  if (state == State::Moving)
    MoveToHeight(materialProjectiles.front()->Position().y, currentSpeed * deltaTime);
}

void GameVictimBee::RunEvent(const GameEvent& event) {
  if (const auto* added = UpdatableOf<GameProjectile, GameEventUpdatableAdded>(event)) {
    if (added->Score() > 0) materialProjectiles.push_back(added);
  } else if (const auto* removed = UpdatableOf<GameProjectile, GameEventUpdatableRemoved>(event)) {
    // This comes before the erase, while front() still exists. Losing a projectile other than the
    // first does not interrupt her.
    if (state == State::Moving && removed == materialProjectiles.front()) SetState(State::Idle);
    std::erase(materialProjectiles, removed);
  }
}

void GameVictimBee::OnContactEnter(Sensor& other) {
  const Node& body = other.Body();
  // A body that Enter turns down has no effect.
  if (!touching.Enter(body)) return;
  if (auto* projectile = body.Get<GameProjectile>()) {
    OnContactEnterProjectile(*projectile);
  } else if (auto* bullet = body.Get<GameBullet>(); bullet && !bullet->IsFromPlayer()) {
    TakeDamage(bullet->Damage());
    bullet->SetDestroyed();
  } else if (const auto* enemy = body.Get<GameEnemyBee>(); enemy && enemy->IsDamageable()) {
    TakeDamage(enemy->CollisionMaterialDamage());
  }
}

void GameVictimBee::OnContactEnterProjectile(GameProjectile& projectile) {
  const std::string& kind = projectile.ProjectileKey();
  if (kind == Projectiles::Key::ProjectilePolen) {
    simulation->SendEvent(GameEventVictimCollectedMaterial{&projectile});
    projectile.SetDestroyed();
  } else if (kind == Projectiles::Key::ProjectileRed || kind == Projectiles::Key::ProjectileBee) {
    // A hazard's score is negative, so a score of -3 costs 3 health. Kinds not named here pass
    // without effect.
    TakeDamage(-projectile.Score());
    projectile.SetDestroyed();
  }
}

void GameVictimBee::TakeDamage(int damage) {
  // Health is not clamped: 2 health and 3 damage give -1, which the bar and the event both
  // receive. Listeners should test for zero or less.
  health -= damage;
  healthBar->ChangeHealth(static_cast<float>(health), true);
  hitParticle->Play();
  simulation->SendEvent(GameEventVictimBeeTakeDamage{.lostEnergy = static_cast<float>(damage),
                                                     .lostMaterial = 1,
                                                     .currentHealth = static_cast<float>(health)});
}

}  // namespace dizerod
