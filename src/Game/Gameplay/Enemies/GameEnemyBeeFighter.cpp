/*
 * Gives shooting enemies their aim, the data of their shots and their wear from player bullets;
 * FighterSetup must run before Aim, which follows the target stored there.
 */
#include "Game/Gameplay/Enemies/GameEnemyBeeFighter.h"

#include "Game/Constants/Constants.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Utils/ParticleEffect.h"

namespace dizerod {

void GameEnemyBeeFighter::FighterSetup(GameplaySimulation& owner, const Node& aimedAt, BulletPool& bullets,
                                       const GameEnemyBeeData& enemyData) {
  BaseSetup(owner, enemyData);
  target = &aimedAt;
  bulletPool = &bullets;
  // At least 1, because OnContactEnter ignores hits at 0 and such an enemy could never die.
  life = std::max(data.fighter.life, 1);
}

bool GameEnemyBeeFighter::Aim(float deltaTime, float cooldown) {
  LineUp(deltaTime);
  nextShootCooldown -= deltaTime;
  if (nextShootCooldown > 0) return false;
  // Adding keeps the overshoot: at -0.02 with a cooldown of 0.5, the next shot is due in 0.48.
  nextShootCooldown += cooldown;
  return true;
}

GameBullet::Shot GameEnemyBeeFighter::NextShot() const {
  return {.origin = Bullets::Origin::Enemy,
          .speed = data.fighter.shootSpeed,
          .duration = data.fighter.shootDuration,
          .damage = data.fighter.shootMaterialDamage,
          .energyDamage = data.fighter.shootEnergyDamage,
          .position = BulletPosition(),
          .direction = {-1, 0}};
}

void GameEnemyBeeFighter::OnContactEnter(Sensor& other) {
  auto* bullet = other.Body().Get<GameBulletDamage>();
  // Enter comes last, so that a body is noted only if its hit counts.
  if (!bullet || !bullet->IsFromPlayer() || life == 0 || !touching.Enter(other.Body())) return;

  life = std::max(life - bullet->Damage(), 0);
  simulation->SendEvent(GameEventEnemyBeeTakeDamage{});
  if (life == 0) {
    simulation->SendEvent(GameEventEnemyBeeDead{this});
    simulation->RemoveUpdatable(*this);
  }
  hitParticle->Play();
  OnHit();
  bullet->SetDestroyed();
}

}  // namespace dizerod
