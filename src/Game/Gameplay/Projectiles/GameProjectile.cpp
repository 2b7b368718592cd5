/*
 * Moves one projectile along curves and carries it from launch to retirement. Setup starts a fresh
 * flight; each update then steers a homing bee or moves another projectile horizontally, and draws
 * a new movement when the current one runs out. A bullet's contact may lead to SetDestroyed, which
 * reports through the destroyed callback at once or after the particles. RunDispose reports the
 * end through the disposed callback.
 */
#include "Game/Gameplay/Projectiles/GameProjectile.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Utils/ParticleEffect.h"

namespace dizerod {
namespace {

constexpr float kFollowPlayerSeconds = 2.5f;

float DrawSpin(const GameProjectileData& data) {
  const bool turnsLeft = data.rotationDirection == RotationDirection::Random
                             ? Random::Current().Range(0, 2) == 0
                             : data.rotationDirection == RotationDirection::Left;
  return turnsLeft ? data.rotationSpeed : -data.rotationSpeed;
}

const MovementInfo& MovementAt(const GameProjectileData& data, int index) {
  if (index < 0 || index >= static_cast<int>(data.movementInfos.size())) {
    throw Error("Projectile '{}' has no movement {}", data.key, index);
  }
  return data.movementInfos[static_cast<size_t>(index)];
}

}  // namespace

void GameProjectile::Setup(const Node& target, const GameProjectileData& record, Vec2 position,
                           DestroyedCallback onDestroyed, DisposedCallback onDisposed) {
  data = &record;
  destroyed = std::move(onDestroyed);
  disposed = std::move(onDisposed);
  flight = {.startPosition = position,
            .spin = DrawSpin(record),
            .homingTarget = ProjectileKey() == Projectiles::Key::ProjectileBee ? &target : nullptr};
  SetPosition(position);
  // A reused projectile may still be hidden from its last destruction.
  bodyTransform->SetActive(true);
  ChooseMovement();
}

// A forced variant still lasts as long as the one that was drawn.
void GameProjectile::ChooseMovement() {
  // An empty list throws here even when an index is forced, because the draw comes first.
  const MovementInfo& drawn =
      MovementAt(*data, Random::Current().Range(0, static_cast<int>(data->movementInfos.size())));
  flight.movement = data->forceUseMovementIndex ? &MovementAt(*data, data->forcedMovementIndex) : &drawn;
  flight.movementStartAt = flight.totalTime;
  flight.movementFinishAt = flight.totalTime + drawn.curveY.Duration();
}

void GameProjectile::RunUpdate(float deltaTime) {
  flight.totalTime += deltaTime;
  const MovementInfo& movement = *flight.movement;
  // The horizontal curve runs on the time of the whole flight, while the vertical one restarts
  // with each movement.
  const Vec2 curves{
      movement.curveX.Evaluate(flight.totalTime) * movement.curveMultiplierX,
      movement.curveY.Evaluate(flight.totalTime - flight.movementStartAt) * movement.curveMultiplierY};
  if (flight.homingTarget) {
    RunBeeMovement(deltaTime, curves);
  } else {
    RunDefaultMovement(deltaTime, curves);
  }
  if (flight.totalTime > flight.movementFinishAt) ChooseMovement();
}

void GameProjectile::RunDefaultMovement(float deltaTime, Vec2 curves) {
  // With speed 300, no extra force and a factor of 1 this gives -300, so the projectile goes left;
  // an extra force of 100 slows it to -200.
  const float speed = curves.x * (flight.extraForce.x - flight.movement->speed);
  SetPosition({Position().x + speed * deltaTime, flight.startPosition.y + curves.y});
  bodyTransform->rotation += flight.spin * deltaTime;
}

// Here the sideways offset is a step taken every frame.
void GameProjectile::RunBeeMovement(float deltaTime, Vec2 curves) {
  // The first frame sets a direction even if it is longer than the homing time, so the dereference
  // below finds a value.
  if (!HasGivenUpHoming()) flight.homingDirection = Normalized(flight.homingTarget->position - Position());
  const Vec2 direction = *flight.homingDirection;
  const Vec2 velocity = (direction * flight.movement->speed + flight.extraForce) * Vec2{curves.x, 1};
  SetPosition(Position() + velocity * deltaTime + Vec2{-direction.y, direction.x} * curves.y);
  bodyTransform->rotation = AngleOf(-direction);
}

bool GameProjectile::HasGivenUpHoming() const {
  return flight.homingDirection && flight.totalTime > kFollowPlayerSeconds;
}

void GameProjectile::OnContactEnter(Sensor& other) {
  auto* bullet = other.Body().Get<GameBullet>();
  if (!bullet) return;
  // A player's bullet breaks bees and red projectiles and is used up. Another's bullet is used up
  // by a bee, which survives it. Other projectiles let both kinds through.
  const bool isBreakable = flight.homingTarget || ProjectileKey() == Projectiles::Key::ProjectileRed;
  const bool breaks = isBreakable && bullet->IsFromPlayer();
  if (breaks || flight.homingTarget) bullet->SetDestroyed();
  if (breaks) SetDestroyed(true);
}

void GameProjectile::SetDestroyed(bool force) {
  // Later calls in the same flight do nothing, so a second hit is not reported.
  if (std::exchange(flight.isSpent, true)) return;
  if (!destroyParticle) return destroyed(*this, force);
  destroyParticle->Play();
  bodyTransform->SetActive(false);
  flight.isForced = force;
  flight.particlesEndAt = Clock::Current().Now() + kDestroySeconds;
}

void GameProjectile::OnUpdate() {
  if (!flight.particlesEndAt || Clock::Current().Now() < *flight.particlesEndAt) return;
  // Cleared first, so that the report is made once and not every frame.
  flight.particlesEndAt.reset();
  destroyed(*this, flight.isForced);
}

}  // namespace dizerod
