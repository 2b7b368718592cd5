#pragma once

#include "Game/Gameplay/Enemies/GameEnemyBee.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Utils/TouchingBodies.h"

namespace dizerod {

class BulletPool;
class ParticleEffect;

// An enemy that lines up with a target to shoot at it, and that the player's bullets wear down.
class GameEnemyBeeFighter : public GameEnemyBee {
 public:
  Node* bulletPositionTransform = nullptr;
  ParticleEffect* hitParticle = nullptr;

  int Life() const { return life; }
  Vec2 BulletPosition() const { return Position() + bulletPositionTransform->position; }

  void OnContactEnter(Sensor& other) override;
  void OnContactExit(Sensor& other) override { touching.Exit(other.Body()); }

 protected:
  void FighterSetup(GameplaySimulation& owner, const Node& aimedAt, BulletPool& bullets,
                    const GameEnemyBeeData& enemyData);
  // Tells whether it is at the target's height.
  bool LineUp(float deltaTime) { return MoveToHeight(target->position.y, data.speed * deltaTime); }
  // Lines up, and tells whether a shot is due; the next one then is after `cooldown`.
  bool Aim(float deltaTime, float cooldown);
  GameBullet::Shot NextShot() const;

  BulletPool* bulletPool = nullptr;
  float nextShootCooldown = 0;

 private:
  // After the hit took its life.
  virtual void OnHit() = 0;

  const Node* target = nullptr;
  int life = 0;
  TouchingBodies touching;
};

}  // namespace dizerod
