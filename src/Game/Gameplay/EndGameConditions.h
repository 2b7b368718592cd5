/*
 * Gives the end conditions of a stage one interface, answered in two ways. The material condition
 * is worked out from the simulation at each query, so its answer can change back with the score.
 * The event conditions remember a match in a flag, so they have to receive events through RunEvent
 * as these happen; a query cannot recover one that was missed.
 */
#pragma once

#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class GameplaySimulation;

class IEndGameCondition {
 public:
  virtual ~IEndGameCondition() = default;

  // Whether achieving it wins the stage or loses it.
  virtual bool IsWinCondition() const = 0;
  virtual bool HasAchievedCondition(const GameplaySimulation& simulation) const = 0;
};

class CollectMaterialEndGameCondition : public IEndGameCondition {
 public:
  explicit CollectMaterialEndGameCondition(CollectMaterialEndGameConditionData data)
      : data(std::move(data)) {}

  bool IsWinCondition() const override { return data.isWinCondition; }
  bool HasAchievedCondition(const GameplaySimulation& simulation) const override;

 private:
  CollectMaterialEndGameConditionData data;
};

// Achieved for good by one event.
class EventEndGameCondition : public IEndGameCondition, public IGameEventListener {
 public:
  bool IsWinCondition() const override { return isWinCondition; }
  bool HasAchievedCondition(const GameplaySimulation& /*simulation*/) const override {
    return hasAchievedCondition;
  }
  // The |= never clears the flag, so a later event that does not match leaves the condition
  // achieved.
  void RunEvent(const GameEvent& event) override { hasAchievedCondition |= IsAchievedBy(event); }

 protected:
  explicit EventEndGameCondition(bool isWinCondition) : isWinCondition(isWinCondition) {}

 private:
  // Judges one event by itself; the remembering is left to RunEvent.
  virtual bool IsAchievedBy(const GameEvent& event) const = 0;

  bool isWinCondition;
  bool hasAchievedCondition = false;
};

class KillEnemyBeeEndGameCondition : public EventEndGameCondition {
 public:
  explicit KillEnemyBeeEndGameCondition(const KillEnemyBeeEndGameConditionData& data)
      : EventEndGameCondition(data.isWinCondition), enemyBeeKey(data.enemyBeeKey) {}

 private:
  bool IsAchievedBy(const GameEvent& event) const override;

  // Compared with the key of the dead enemy, so the first death among several that share it is
  // enough.
  std::string enemyBeeKey;
};

class VictimBeeDieEndGameCondition : public EventEndGameCondition {
 public:
  explicit VictimBeeDieEndGameCondition(const VictimBeeDieEndGameConditionData& data)
      : EventEndGameCondition(data.isWinCondition) {}

 private:
  bool IsAchievedBy(const GameEvent& event) const override;
};

}  // namespace dizerod
