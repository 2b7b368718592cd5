/*
 * Holds the simulation and the data that enemy bees share, and lets contact code read their
 * collision damage. The simulation pointer is null until a subclass calls BaseSetup.
 */
#pragma once

#include "Engine/Physics/Sensor.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class GameplaySimulation;

class GameEnemyBee : public GameActor, public IContactListener {
 public:
  const std::string& Key() const { return data.key; }
  // Whether touching it hurts.
  bool IsDamageable() const { return data.isDamageable; }
  // Does not take IsDamageable into account, so callers check that first, as GameVictimBee does.
  int CollisionMaterialDamage() const { return data.fighter.collisionMaterialDamage; }
  float CollisionEnergyDamage() const { return data.fighter.collisionEnergyDamage; }

 protected:
  void BaseSetup(GameplaySimulation& owner, const GameEnemyBeeData& enemyData) {
    simulation = &owner;
    data = enemyData;
  }

  GameplaySimulation* simulation = nullptr;
  GameEnemyBeeData data;
};

}  // namespace dizerod
