#pragma once

#include <vector>

#include "Game/Gameplay/Enemies/GameEnemyBeeFighter.h"

namespace dizerod {

class GameplayArea;

// Swoops in to fire stun bullets at its target, then rests above or below the field.
class GameEnemyBeeShooter : public GameEnemyBeeFighter {
 public:
  enum class State { Resting, Shooting, MovingToRest, MovingToShoot };

  // One of each for every pip.
  std::vector<Node*> lifeFillSprites;
  std::vector<Node*> lifeEmptySprites;
  // Stays behind when the shooter goes.
  ParticleEffect* defeatParticle = nullptr;

  void Setup(GameplaySimulation& owner, const Node& beeTargetTransform, BulletPool& bullets,
             const GameplayArea& area, const GameEnemyBeeData& enemyData);
  State GetState() const { return state; }

  void RunUpdate(float deltaTime) override;
  void RunDispose() override;

 private:
  void OnHit() override { DrawLife(); }
  void DrawLife() const;
  void SetState(State next);

  State state = State::MovingToShoot;
  float stateTime = 0;
  float topRestY = 0;
  float bottomRestY = 0;
  float restY = 0;
};

}  // namespace dizerod
