#pragma once

#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/GameProjectileLauncher.h"
#include "Game/Gameplay/SampleStage.h"
#include "Support/EngineTest.h"

namespace dizerod {

// Plays `stage` in the real scene, and stands in for the screen that hosts it.
class StageTest : public EngineTest, public IGameEventListener {
 protected:
  // Starts afresh, and takes the first step, in which the actors only join.
  void Start(std::uint64_t seed = 1);
  // Fails the test if that takes more than half a minute. Gives the stage time that passed.
  float StepUntil(const std::function<bool()>& condition);

  GameBee& Bee() const { return simulation->Bee(); }
  int Pollen() const { return simulation->GetScore("polen"); }
  const std::vector<GameProjectile*>& InFlight() const {
    return simulation->projectileLauncher->Projectiles();
  }
  GameProjectile& AwaitProjectile();
  // Moves an actor onto another and lets them touch.
  void Collide(const Script& moved, const Script& other);
  void FireAt(const Script& target, int damage = 1);
  void HoldStick(Vec2 pull);

  template <class T>
  std::vector<T*> All() const {
    return simulation->GetNode().GetAllInChildren<T>();
  }
  template <class T>
  T& The() const {
    return *All<T>().at(0);
  }
  template <class Event>
  int Count() const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const GameEvent& event) {
      return std::holds_alternative<Event>(event);
    }));
  }

  GameStageData stage = SampleStage::Empty();
  GameplaySimulation* simulation = nullptr;
  std::vector<GameEvent> events;
  // Whether each reported end was a win.
  std::vector<bool> ends;

 private:
  void RunEvent(const GameEvent& event) override { events.push_back(event); }
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.1f;
}

}  // namespace dizerod
