#pragma once

#include <vector>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Catalog.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeFighter.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class GameplayArea;
class HealthBar;

// Trovask. She fires from beyond the right edge, out of reach, and comes in between her attacks to show off.
class GameEnemyBeeBoss : public GameEnemyBeeFighter, public IGameEventListener {
 public:
  enum class State { Idle, Shooting, BeeShooting, MovingToInsideScreen, MovingToOutsideScreen };

  HealthBar* healthBar = nullptr;
  // No state of hers shows the beam or its warning.
  GameBulletDamageHyperBeam* hyperBeamBullet = nullptr;
  Node* hyperBeamIndicatorObject = nullptr;
  AudioOutput laughChannel;
  std::vector<Sensor*> collider2Ds;
  std::vector<Node*> laughObjects;
  Node* smugFace = nullptr;
  Node* defeatedFace = nullptr;
  Template<GameBulletDamage> beeBulletTemplate;

  // She patrols at the x that she has now, and comes back in at this height.
  void Setup(GameplaySimulation& owner, const Node& playerBee, BulletPool& bullets, const GameplayArea& area,
             const GameEnemyBeeData& enemyData);
  State GetState() const { return state; }

  void RunUpdate(float deltaTime) override;
  void RunEvent(const GameEvent& event) override;

 private:
  void OnDestroy() override { laughChannel.Stop(); }
  void OnHit() override;
  void SetState(State next);
  void EndTimedState();
  void RunState(float deltaTime);
  void RunBeeShooting(float deltaTime);
  void TurnPatrol();
  void OnArriveOutside();
  void SetCollidersEnabled(bool isEnabled) const;
  void ShowMood(bool isLaughing) const;

  Template<GameBulletDamage> bulletTemplate;
  Vec2 insideScreenPosition;
  float outsideScreenX = 0;
  float maxTopY = 0;
  float maxBottomY = 0;
  float nextIdleY = 0;

  State state = State::MovingToOutsideScreen;
  float nextStateCooldown = 0;
  float laughTimeLeft = 0;
  int outsideCount = 0;
  int stateShootingCount = 0;
  int idleMoveCount = 0;
  int beeShotCount = 0;
};

}  // namespace dizerod
