/*
 * Fires, moves and retires bullets. Firing copies the shot and hands the bullet to the simulation;
 * each update then counts the duration down and moves the bullet along a fixed velocity. Setup
 * must come before firing, since it sets the simulation.
 */
#include "Game/Gameplay/Projectiles/GameBullet.h"

#include "Engine/Physics/Sensor.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {

void GameBullet::Setup(GameplaySimulation& owner, std::function<void(GameBullet&)> onDispose) {
  simulation = &owner;
  disposed = std::move(onDispose);
}

bool GameBullet::IsFromPlayer() const {
  return shot.origin == Bullets::Origin::Player;
}

void GameBullet::BaseFire(const Shot& fired) {
  shot = fired;
  // Unit length makes the speed alone decide how fast it flies: direction (3, 4) at speed 10 gives
  // a velocity of (6, 8).
  shot.direction = Normalized(fired.direction);
  SetPosition(shot.position);
  simulation->AddUpdatable(*this);
}

void GameBullet::RunUpdate(float deltaTime) {
  shot.duration -= deltaTime;
  if (shot.duration <= 0) return SetDestroyed();
  SetPosition(Position() + Velocity() * deltaTime);
}

void GameBullet::SetDestroyed() {
  simulation->RemoveUpdatable(*this);
}

void GameBulletStun::Fire(const Shot& fired, float stunSeconds) {
  stunDuration = stunSeconds;
  BaseFire(fired);
}

GameBulletDamageHyperBeam::GameBulletDamageHyperBeam()
    : GameBulletDamage({.origin = Bullets::Origin::Enemy, .damage = 1}) {}

void GameBulletDamageHyperBeam::Restore() const {
  collider2D->SetEnabled(true);
}

void GameBulletDamageHyperBeam::SetDestroyed() {
  collider2D->SetEnabled(false);
  GetNode().SetActive(false);
}

}  // namespace dizerod
