/*
 * Declares the marker for one enemy, which hides itself while that enemy is in view and is removed
 * at its death.
 */
#pragma once

#include "Game/Gameplay/GameActor.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class GameCamera;
class GameplaySimulation;

// Points at an enemy that is above or below the view.
class GameIndicatorEnemyBee : public GameActor, public IGameEventListener {
 public:
  Node* indicatorTop = nullptr;
  Node* indicatorBottom = nullptr;

  void Setup(GameplaySimulation& owner, const GameEnemyBee& enemy, const GameCamera& view);

  void RunUpdate(float deltaTime) override;
  void RunDispose() override { GetNode().Destroy(); }
  void RunEvent(const GameEvent& event) override;

 private:
  // Setup fills these three borrowed pointers, and they are used unchecked, so it must precede
  // updates and events.
  GameplaySimulation* simulation = nullptr;
  const GameEnemyBee* bee = nullptr;
  const GameCamera* camera = nullptr;
};

}  // namespace dizerod
