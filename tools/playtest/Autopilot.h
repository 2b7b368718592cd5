#pragma once

#include <deque>
#include <optional>

#include "Engine/Core/Random.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {

// Plays a stage as a person would: through the stick and the shoot button, seeing only what is on the
// screen, a quarter of a second late, thirty times a second, and with an unsteady thumb.
class Autopilot {
 public:
  // HoldFire never steers, and keeps the shoot button down. FlatOut flies right as fast as she can.
  enum class Style { Play, AvoidEverything, HoldFire, FlatOut };

  Autopilot(GameplaySimulation& simulation, std::uint64_t seed, Style style = Style::Play)
      : simulation(&simulation), random(seed), style(style) {}

  // Before each refresh.
  void Step();
  void LiftFingers();

 private:
  enum class Kind { Pickup, Obstacle, Bullet, Fighter, Boss, SadBee, Victim };

  struct Thing {
    const void* identity;
    Kind kind;
    Vec2 position;
    Vec2 velocity;
  };

  struct Sight {
    float time = 0;
    std::vector<Thing> things;
  };

  static std::optional<Kind> Classify(IGameUpdatable& updatable);
  void Look();
  // The oldest sight that it still holds, carried forward to the present.
  std::vector<Thing> Believed() const;
  Vec2 ChooseTarget(const std::vector<Thing>& things) const;
  Vec2 ChooseSteering(const std::vector<Thing>& things, Vec2 target) const;
  float Danger(const std::vector<Thing>& things, Vec2 place, float time) const;
  bool HasTargetAhead(const std::vector<Thing>& things) const;
  void Steer(Vec2 input);
  void Shoot(bool isHeld);

  GameplaySimulation* simulation;
  RandomGenerator random;
  Style style;
  std::deque<Sight> sights;
  Vec2 wobble;
  // Where her thumb holds the stick, from -1 to 1.
  Vec2 stick;
  // Frames of the engine: of the last refresh, and of the start of the stage; and the frame of the stage
  // at which it last looked.
  std::optional<std::uint64_t> lastRefresh;
  std::optional<std::uint64_t> start;
  std::optional<std::uint64_t> lastLook;
  bool isSteering = false;
  bool isShooting = false;
};

}  // namespace dizerod
