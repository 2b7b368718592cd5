#pragma once

#include <optional>

#include "Game/Gameplay/Enemies/GameEnemyBee.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class GameplayArea;

// Wanders on the right of the field and snatches materials, for the player or for herself.
class GameEnemyBeeCollector : public GameEnemyBee, public IGameEventListener {
 public:
  // Where she is now becomes the left end of her range.
  void Setup(GameplaySimulation& owner, const GameplayArea& area, const GameEnemyBeeData& enemyData,
             bool collectsForPlayer);

  void RunUpdate(float deltaTime) override;
  void RunEvent(const GameEvent& event) override;
  void OnContactEnter(Sensor& other) override;

 private:
  struct Chase {
    const GameProjectile* projectile = nullptr;
    // The x at which she waits for it.
    float forwardDistance = 0;
    // Once she has lined up, she hovers from one of these to the next.
    std::optional<Vec2> idleDestiny;
  };

  void Wander(float step);
  void RunChase(float step);
  float DrawX() const;
  Vec2 DrawDestiny() const;

  const GameplayArea* gameplayArea = nullptr;
  bool shouldCollectToPlayer = false;
  float initialX = 0;
  int skippedProjectiles = 0;
  Vec2 randomDestiny;
  std::optional<Chase> chase;
};

}  // namespace dizerod
