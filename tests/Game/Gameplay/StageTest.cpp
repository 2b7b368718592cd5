/*
 * Builds a stage under the test's root and gives tests the means to play it. Start() wires up the
 * simulation, Host updates it once a frame, and the other helpers wait, fire or touch the screen
 * through it, so they need Start() first.
 */
#include "Game/Gameplay/StageTest.h"

#include "Game/Gameplay/Projectiles/BulletPool.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {
namespace {

class Host : public Script {
  void OnUpdate() override { GetNode().Get<GameplaySimulation>()->RunUpdate(); }
};

}  // namespace

void StageTest::Start(std::uint64_t seed) {
  Relaunch(seed);
  events.clear();
  ends.clear();
  RegisterStageLayouts();
  simulation = &Template<GameplaySimulation>{}.Instantiate(Root());
  simulation->GetNode().Add<Host>();
  // Listening begins after Initialize(), so `events` holds nothing raised during set-up but does
  // hold what StartGameplay() raises.
  simulation->Initialize(stage, [this](const auto& end) { ends.push_back(end.hasWon); });
  simulation->AddEventListener(*this);
  simulation->StartGameplay();
  Step();
}

float StageTest::StepUntil(const std::function<bool()>& condition) {
  const float start = simulation->TotalTime();
  for (int frame = 0; !condition(); ++frame) {
    // Counts frames, not stage time, so the wait also ends when the stage's clock stands still.
    if (frame == 30 * 60) throw Error("What the test waits for never happened");
    Step();
  }
  return simulation->TotalTime() - start;
}

GameProjectile& StageTest::AwaitProjectile() {
  StepUntil([this] { return !InFlight().empty(); });
  return *InFlight().front();
}

void StageTest::Collide(const Script& moved, const Script& other) {
  moved.GetNode().position = other.GetNode().position;
  Step();
}

void StageTest::FireAt(const Script& target, int damage) {
  // The bullet starts on its target, but the hit needs a later Step() by the caller.
  simulation->bulletPool->GetBullet(Bee().bulletTemplate)
      .Fire({.origin = Bullets::Origin::Player,
             .duration = 1,
             .damage = damage,
             .position = target.GetNode().position});
}

void StageTest::HoldStick(Vec2 pull) {
  constexpr Vec2 kThumb{-600, -200};
  constexpr float kRingRadius = 120;
  engine->input.Touch(TouchPhase::Down, 0, kThumb);
  engine->input.Touch(TouchPhase::Move, 0, kThumb + pull * kRingRadius);
}

}  // namespace dizerod
