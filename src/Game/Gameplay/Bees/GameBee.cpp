/*
 * Drives the player's bee: flight, energy, shooting, gear and what happens on contact.
 * `Initialize` must run first, since it supplies the simulation, data and callbacks that the rest
 * uses. `MoveTo` and `StopMoving` only set up a flight; `RunUpdate` then carries it out frame by
 * frame and charges the energy. Contacts lower the energy through `TakeDamage`, and the next
 * `RunUpdate` notices that it has run out and ends the bee's life.
 */
#include "Game/Gameplay/Bees/GameBee.h"

#include "Engine/Animation/Animator.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/Gameplay/Projectiles/BulletPool.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"

namespace dizerod {
namespace {

constexpr Insets kLimitOffsets{.left = 180, .top = 180, .right = 180, .bottom = 90};
constexpr float kStunSpeedPercent = 0.5f;
constexpr float kKnockbackDuration = 0.125f;
// Together with the duration this pushes the bee back about 312 units (2500 * 0.125), slightly
// more when the last frame runs over.
constexpr float kKnockbackSpeed = 2500;

}  // namespace

void GameBee::Initialize(GameplaySimulation& owner, const GameBeeData& beeData,
                         std::function<void()> onEnergyGone, CollectMaterialCallback onCollectMaterial) {
  simulation = &owner;
  data = beeData;
  energyGoneCallback = std::move(onEnergyGone);
  collectMaterialCallback = std::move(onCollectMaterial);
  // Taken from where the bee stands at this call, so it must be placed beforehand. `StopMoving`
  // later returns to this point on the axes set to do so.
  initialPosition = Position();
  energy = data.maxEnergy;
  Equip();
}

void GameBee::Equip() {
  // Without a jetpack a default one stands in, so the flight and energy sums need no check for it.
  // Whether the bee really has one is asked of `data.jetpackData`.
  jetpack = data.jetpackData.value_or(GameJetpackData{});
  if (data.slingshotData) slingshot.emplace(*data.slingshotData);
  if (data.shieldData) shield.emplace(*shieldObject, data.shieldData->cooldown);
  if (data.helmetData) helmet.emplace(*helmetObject, data.helmetData->cooldown);

  jetpackObject->SetActive(data.jetpackData.has_value());
  wingsParticle->SetActive(!data.jetpackData);
  slingshotObject->SetActive(slingshot.has_value());
  shieldObject->SetActive(shield.has_value());
  helmetObject->SetActive(helmet.has_value());
  sharingGlovesObject->SetActive(data.sharingGlovesData.has_value());
}

Rect GameBee::PositionLimits() const {
  return gameplayArea->Bounds(kLimitOffsets);
}

void GameBee::MoveTo(Vec2 destiny, float speedRatio, bool stopOnLimit) {
  if (isDead) return;
  if (IsAt(destiny)) return StopMoving();
  StartFlight(destiny, speedRatio, stopOnLimit, true);
}

// Stopping means flying to the rest position, and the flight ends only once the bee is there. If
// just X returns, a bee at (500, 300) that began at (200, 100) heads for (200, 300).
void GameBee::StopMoving() {
  const Vec2 rest{data.restOnInitialAxisX ? initialPosition.x : Position().x,
                  data.restOnInitialAxisY ? initialPosition.y : Position().y};
  if (IsAt(rest)) return flight.reset();
  // The speed is passed as a share of the normal one because `StartFlight` multiplies it back; the
  // check avoids dividing by zero. The flight counts as unsteered, so it costs idle energy only.
  StartFlight(rest, data.speed > 0 ? data.restSpeed / data.speed : 0, true, false);
}

// Both callers have ruled out a destiny the bee is already at, so there is a direction to
// normalise. The velocity is fixed here for the whole flight.
void GameBee::StartFlight(Vec2 destiny, float speedRatio, bool stopOnLimit, bool isSteered) {
  const Vec2 direction = Normalized(destiny - Position());
  flight = Flight{destiny, direction, direction * (data.speed + jetpack.speed) * speedRatio, stopOnLimit,
                  isSteered};
}

void GameBee::AddWindForce(Vec2 windForce) {
  if (!data.jetpackData) {
    extraForce += windForce;
  } else if (const float excess = glm::length(windForce) - jetpack.speed; excess > 0) {
    extraForce.x += windForce.x > 0 ? excess : -excess;
  }
}

void GameBee::RunUpdate(float deltaTime) {
  if (isDead) return;
  // Checked at the start of a frame, so damage or flight that uses up the energy leads to death on
  // the following update.
  if (energy <= 0) return Die();
  if (knockback) RunKnockback(deltaTime);
  // Asked again because `RunKnockback` may just have ended it, in which case the frame goes on as
  // normal. Until then the bee spends no energy, can't shoot, and its gear timers stand still.
  if (knockback) return;

  if (flight) {
    RunMovement(deltaTime);
  } else {
    energy -= data.idleSpendEnergyPerSecond * deltaTime;
  }
  if (slingshot) RunShooting(deltaTime);
  if (shield) shield->RunUpdate(deltaTime);
  if (helmet) helmet->RunUpdate(deltaTime);

  const int heading = currentVelocity.x >= 0 ? kMoveEngage : kMoveDisengage;
  // `RunMovement` may have cleared the flight in this very frame, so it is tested here and not
  // remembered from above.
  animator->SetInteger("move", flight ? heading : kMoveIdle);
}

void GameBee::Die() {
  energy = 0;
  // Set before the callback, so a `MoveTo` made from inside it is ignored.
  isDead = true;
  StopMoving();
  energyGoneCallback();
  animator->SetTrigger("death");
}

void GameBee::RunKnockback(float deltaTime) {
  GetNode().position.x -= kKnockbackSpeed * deltaTime;
  knockback->timeLeft -= deltaTime;
  if (knockback->timeLeft > 0) return;
  // Taking the boss off the touching list lets the next contact with it count as new. It has to
  // come before the reset, which discards `cause`.
  touching.Exit(*knockback->cause);
  knockback.reset();
}

void GameBee::RunMovement(float deltaTime) {
  if (IsStunned()) stunDuration -= deltaTime;
  // The stun halves the wind's push along with the bee's own speed.
  currentVelocity = (flight->velocity + extraForce) * (IsStunned() ? kStunSpeedPercent : 1);

  const Vec2 from = Position();
  const Vec2 step = currentVelocity * deltaTime;
  // Only along the way: wherever a crosswind or a knockback has carried the bee, it stays.
  const float wayLeft = std::max(glm::dot(flight->destiny - from, flight->direction), 0.0f);
  // With 30 left to go and a step of 50 along the way, the overshoot is 20 and the bee is set down
  // at the destiny. Only the part along the direction is trimmed; sideways drift stays.
  const float overshoot = std::max(glm::dot(step, flight->direction) - wayLeft, 0.0f);
  const bool arrives = overshoot > 0;
  const Vec2 wanted = from + step - flight->direction * overshoot;
  const Rect limits = PositionLimits();
  SetPosition(glm::clamp(wanted, limits.min, limits.max));

  // Measured after the clamp, so a bee pressed against the limits pays for the distance it really
  // covered. If it didn't move at all, it pays the idle rate. A steered 20 units at 0.1 per unit
  // and a multiplier of 0.5 cost 1.
  const float distance = glm::distance(from, Position());
  energy -= flight->isSteered && distance > 0.0001f
                ? distance * data.spendEnergyPerMove * jetpack.energyConsumeMultiplier
                : data.idleSpendEnergyPerSecond * deltaTime;
  // Only after landing, since the rest position is worked out from where the bee is.
  if (arrives || (flight->stopOnLimit && Position() != wanted)) StopMoving();
}

void GameBee::RunShooting(float deltaTime) {
  const float now = simulation->TotalTime();
  // Refilling comes first, so a bullet completed in this frame can be fired in it.
  if (slingshot->Reload(deltaTime, now)) simulation->SendEvent(slingshot->Bar());
  // `TryShoot` stands last because it spends a bullet when it succeeds, so it must run only while
  // the button is down. Holding the button keeps firing as the cooldown allows.
  if (!shootButton->IsDown() || !slingshot->TryShoot(now)) return;

  const GameSlingshotData& tuning = slingshot->Data();
  bulletPool->GetBullet(bulletTemplate)
      .Fire({.origin = Bullets::Origin::Player,
             .speed = tuning.shootSpeed,
             .duration = tuning.shootDuration,
             .damage = tuning.shootDamage,
             .position = BulletPosition(),
             .direction = {1, 0}});
  fxFunctions.CallShootParticleFX();
  simulation->SendEvent(GameEventPlayerShoot{});
  simulation->SendEvent(slingshot->Bar());
}

void GameBee::TakeDamage(int materialDamage, float energyDamage) {
  // A shield that is on takes the whole hit: no energy or material is lost and the helmet stays
  // put. While it is off, `KnockOff` returns false and the damage goes through.
  if (shield && shield->KnockOff()) {
    shieldBrokenParticle->Play();
    return simulation->SendEvent(GameEventShieldBroken{});
  }
  if (helmet) helmet->KnockOff();
  energy -= energyDamage;
  animator->SetTrigger(energy <= 0 ? "death" : "hit");
  fxFunctions.CallHitParticleFX();
  // A helmet saves the material even while it is knocked off.
  simulation->SendEvent(GameEventPlayerTakeDamage{
      .lostHealth = energyDamage, .lostMaterial = helmet ? 0 : materialDamage, .currentEnergy = energy});
}

void GameBee::OnContactEnter(Sensor& other) {
  const Node& body = other.Body();
  // A dead bee takes no contacts. `Enter` lets a body through once, so touching it with several
  // sensors doesn't repeat the effect.
  if (isDead || !touching.Enter(body)) return;
  if (auto* projectile = body.Get<GameProjectile>()) return OnContactEnterProjectile(*projectile);
  if (auto* bullet = body.Get<GameBullet>()) return OnContactEnterBullet(*bullet);
  if (const auto* enemy = body.Get<GameEnemyBee>()) OnContactEnterEnemyBee(*enemy);
}

void GameBee::OnContactEnterProjectile(GameProjectile& projectile) {
  if (projectile.IsCollectable()) {
    const float multiplier = data.sharingGlovesData ? data.sharingGlovesData->materialMultiplier : 1;
    // Rounds down to whole material: a score of 3 with a multiplier of 1.5 gives 4.
    const float amount = std::floor(multiplier * static_cast<float>(projectile.Score()));
    collectMaterialCallback({projectile.MaterialKey(), static_cast<int>(amount)});
  } else if (projectile.EnergyDamage() > 0 || projectile.Score() != 0) {
    // A negative score is a loss of material, so -5 becomes a material damage of 5.
    TakeDamage(-projectile.Score(), projectile.EnergyDamage());
  }
  projectile.SetDestroyed();
}

void GameBee::OnContactEnterBullet(GameBullet& bullet) {
  if (bullet.IsFromPlayer()) return;
  // A new stun replaces whatever time was left and doesn't add to it.
  if (const auto* stun = dynamic_cast<const GameBulletStun*>(&bullet)) stunDuration = stun->StunDuration();
  TakeDamage(bullet.Damage(), bullet.EnergyDamage());
  bullet.SetDestroyed();
}

void GameBee::OnContactEnterEnemyBee(const GameEnemyBee& enemy) {
  if (!enemy.IsDamageable()) return;
  TakeDamage(enemy.CollisionMaterialDamage(), enemy.CollisionEnergyDamage());
  // Only the boss throws the bee back. The node is kept so that `RunKnockback` can take it off the
  // touching list at the end.
  if (dynamic_cast<const GameEnemyBeeBoss*>(&enemy))
    knockback = Knockback{&enemy.GetNode(), kKnockbackDuration};
}

}  // namespace dizerod
