#pragma once

#include <vector>

#include "Engine/Physics/Sensor.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class Animator;
class GameplayArea;
class GameplaySimulation;
class HealthBar;
class Image;
class MovementPath;
class ParticleEffect;

// Drifts across the field in tears, and gets her colours back while the player keeps her company.
class GameSadBee : public GameActor, public IContactListener {
 public:
  enum class State { Idle, Moving, WaitToStart, Healed };

  // Shows how far the healing has come.
  HealthBar* healthBar = nullptr;
  // The healing zone.
  Node* collisionAreaObject = nullptr;
  Node* happyIcon = nullptr;
  Animator* animator = nullptr;
  ParticleEffect* cryParticle = nullptr;
  std::vector<Image*> grayscaleSprites;

  // With `stopsToBeHealed` she waits at the stop dots of her path.
  void Setup(const GameSadBeeData& sadBeeData, GameplaySimulation& owner, const GameplayArea& area,
             const MovementPath& path, bool stopsToBeHealed);
  State GetState() const { return state; }
  bool CanBeHealed() const { return collisionAreaObject->IsActiveInHierarchy(); }

  void RunUpdate(float deltaTime) override;
  void RunDispose() override { GetNode().Destroy(); }
  void OnContactEnter(Sensor& other) override { OnContact(other, true); }
  void OnContactExit(Sensor& other) override { OnContact(other, false); }

 private:
  void SetState(State next);
  void RunState(float deltaTime);
  void OnReachDot();
  void GoToNextDot();
  void OnContact(const Sensor& other, bool isTouching);
  void SetHealing(bool value);
  void SetHealingTime(float value);
  void CompleteHealing();

  GameSadBeeData data;
  GameplaySimulation* simulation = nullptr;
  const GameplayArea* gameplayArea = nullptr;
  const MovementPath* movementPath = nullptr;
  bool shouldBeIdleToHeal = false;

  State state = State::WaitToStart;
  // Of the wait, the stop or the happy icon, as the state has it.
  float timer = 0;
  size_t pathDotIndex = 0;
  Vec2 destinyPosition;
  bool isHealing = false;
  float healingTime = 0;
};

}  // namespace dizerod
