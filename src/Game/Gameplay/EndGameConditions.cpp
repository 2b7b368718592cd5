/*
 * Decides when the end conditions are met, from the current score or from a single event.
 */
#include "Game/Gameplay/EndGameConditions.h"

#include "Game/Gameplay/Enemies/GameEnemyBee.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {

bool CollectMaterialEndGameCondition::HasAchievedCondition(const GameplaySimulation& simulation) const {
  // With waitTimeOut the score counts only after the timer has finished. A stage without a timer
  // is judged at once.
  if (data.waitTimeOut && simulation.HasTimer() && !simulation.HasTimerFinished()) return false;
  return data.IsMetBy(simulation.GetScore(data.materialKey));
}

bool KillEnemyBeeEndGameCondition::IsAchievedBy(const GameEvent& event) const {
  const auto* dead = std::get_if<GameEventEnemyBeeDead>(&event);
  return dead && dead->enemyBee->Key() == enemyBeeKey;
}

bool VictimBeeDieEndGameCondition::IsAchievedBy(const GameEvent& event) const {
  const auto* hit = std::get_if<GameEventVictimBeeTakeDamage>(&event);
  return hit && hit->currentHealth <= 0;
}

}  // namespace dizerod
