#pragma once

#include <vector>

#include "Engine/Physics/Sensor.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"
#include "Game/Gameplay/GameEvents.h"
#include "Game/Gameplay/Utils/TouchingBodies.h"

namespace dizerod {

class GameplaySimulation;
class HealthBar;
class ParticleEffect;

// The companion that the gang picks on. She keeps to her column and catches pollen for the player.
class GameVictimBee : public GameActor, public IGameEventListener, public IContactListener {
 public:
  enum class State { Idle, Moving };

  HealthBar* healthBar = nullptr;
  ParticleEffect* hitParticle = nullptr;

  void Setup(GameplaySimulation& owner, const GameVictimBeeData& victimData);
  void SetState(State next);
  void TakeDamage(int damage);
  int Health() const { return health; }

  void RunUpdate(float deltaTime) override;
  void RunEvent(const GameEvent& event) override;
  void OnContactEnter(Sensor& other) override;
  void OnContactExit(Sensor& other) override { touching.Exit(other.Body()); }

 private:
  void OnContactEnterProjectile(GameProjectile& projectile);

  GameplaySimulation* simulation = nullptr;
  GameVictimBeeData data;
  int health = 0;
  State state = State::Idle;
  float idleTimer = 0;
  float currentSpeed = 0;
  // In the order of their launch. While moving, she is after the first.
  std::vector<const GameProjectile*> materialProjectiles;
  TouchingBodies touching;
};

}  // namespace dizerod
