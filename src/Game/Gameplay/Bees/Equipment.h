#pragma once

#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class Node;

// The slingshot's bar of bullets and its wait between shots.
class Slingshot {
 public:
  explicit Slingshot(const GameSlingshotData& data)
      : data(data), charge(static_cast<float>(data.bulletCount)) {}

  const GameSlingshotData& Data() const { return data; }
  int Bullets() const { return static_cast<int>(charge); }
  GameEventPlayerBulletBarChanged Bar() const;

  // Tells whether the bar changed.
  bool Reload(float deltaTime, float now);
  // A shot costs a whole bullet, and whatever part of the next had been refilled.
  bool TryShoot(float now);

 private:
  GameSlingshotData data;
  // Counted in bullets rather than as a share of the bar, so that rounding never costs one.
  float charge;
  float shotAt = 0;
  float nextShootCooldown = 0;
};

// A shield or a helmet: a hit knocks it off, and it comes back after a while.
class Protection {
 public:
  Protection(Node& picture, float cooldown) : picture(&picture), cooldown(cooldown) {}

  // Tells whether it was on.
  bool KnockOff();
  void RunUpdate(float deltaTime);

 private:
  void SetOn(bool value);

  Node* picture;
  float cooldown;
  bool isOn = true;
  float timeLeft = 0;
};

}  // namespace dizerod
