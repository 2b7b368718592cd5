/*
 * Runs the timers of the bee's gear: bullets refill after a delay since the last shot, and a lost
 * protection counts down until it returns.
 */
#include "Game/Gameplay/Bees/Equipment.h"

#include "Engine/Scene/Node.h"

namespace dizerod {

GameEventPlayerBulletBarChanged Slingshot::Bar() const {
  const auto count = static_cast<float>(data.bulletCount);
  return {.currentBullets = Bullets(),
          .maxBullets = data.bulletCount,
          .bulletBar = charge / count,
          .bulletStep = 1 / count};
}

bool Slingshot::Reload(float deltaTime, float now) {
  if (nextShootCooldown > 0) nextShootCooldown -= deltaTime;
  const auto full = static_cast<float>(data.bulletCount);
  if (charge >= full || now - shotAt <= data.bulletCooldownDelay) return false;
  // With a `bulletCooldown` of 0.5, a frame of 0.1 adds 0.2 bullets; zero or less fills the bar at
  // once.
  charge = data.bulletCooldown > 0 ? std::min(full, charge + deltaTime / data.bulletCooldown) : full;
  return true;
}

bool Slingshot::TryShoot(float now) {
  if (nextShootCooldown > 0 || Bullets() < 1) return false;
  shotAt = now;
  nextShootCooldown = data.shootCooldown;
  // A charge of 3.7 becomes 2.
  charge = static_cast<float>(Bullets() - 1);
  return true;
}

bool Protection::KnockOff() {
  // A hit while it is off doesn't restart the wait.
  if (!isOn) return false;
  timeLeft = cooldown;
  SetOn(false);
  return true;
}

void Protection::RunUpdate(float deltaTime) {
  if (isOn) return;
  timeLeft -= deltaTime;
  SetOn(timeLeft <= 0);
}

void Protection::SetOn(bool value) {
  isOn = value;
  picture->SetActive(value);
}

}  // namespace dizerod
