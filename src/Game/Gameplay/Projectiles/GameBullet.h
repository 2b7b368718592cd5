#pragma once

#include <functional>
#include <string_view>

#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class GameplaySimulation;
class Sensor;

// Flies straight until its time is up, or until what it hits destroys it.
class GameBullet : public GameActor {
 public:
  struct Shot {
    // One of Bullets::Origin.
    std::string_view origin;
    float speed = 0;
    float duration = 0;
    // The life that an enemy or a victim loses, and the material that the player does.
    int damage = 0;
    float energyDamage = 0;
    Vec2 position;
    Vec2 direction;
  };

  void Setup(GameplaySimulation& owner, std::function<void(GameBullet&)> onDispose);
  virtual void SetDestroyed();

  std::string_view Origin() const { return shot.origin; }
  bool IsFromPlayer() const;
  int Damage() const { return shot.damage; }
  float EnergyDamage() const { return shot.energyDamage; }
  Vec2 Velocity() const { return shot.direction * shot.speed; }

  void RunUpdate(float deltaTime) final;
  void RunDispose() final { disposed(*this); }

 protected:
  explicit GameBullet(const Shot& shot) : shot(shot) {}
  void BaseFire(const Shot& fired);

 private:
  Shot shot;
  GameplaySimulation* simulation = nullptr;
  std::function<void(GameBullet&)> disposed;
};

class GameBulletDamage : public GameBullet {
 public:
  GameBulletDamage() : GameBullet(Shot{}) {}

  void Fire(const Shot& fired) { BaseFire(fired); }

 protected:
  using GameBullet::GameBullet;
};

// Also slows the player down for a while.
class GameBulletStun : public GameBullet {
 public:
  GameBulletStun() : GameBullet(Shot{}) {}

  void Fire(const Shot& fired, float stunSeconds);
  float StunDuration() const { return stunDuration; }

 private:
  float stunDuration = 0;
};

// Never fired: it stays with the boss, and a hit only switches it off.
class GameBulletDamageHyperBeam : public GameBulletDamage {
 public:
  GameBulletDamageHyperBeam();

  Sensor* collider2D = nullptr;

  void Restore() const;
  void SetDestroyed() override;
};

}  // namespace dizerod
