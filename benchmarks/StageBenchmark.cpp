#include <benchmark/benchmark.h>

#include <ctime>

#include "AllocationCount.h"
#include "Engine/Engine.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/GameProjectileLauncher.h"
#include "Game/Gameplay/SampleStage.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {
namespace {

constexpr int kWarmUpFrames = 1200;
constexpr int kMeasuredFrames = 2000;

// The boss, two shooters, a victim and wind that all last, under a steady stream of projectiles.
GameStageData CrowdedStage(int projectiles) {
  // So often must a record launch to keep ten in the air, given what the bees catch.
  constexpr float kInterval = 0.215f;
  GameStageData stage = SampleStage::Busy();
  stage.beeData.maxEnergy = 1e9;
  stage.sadBeeDataList.clear();
  stage.enemyBeeDataList = {SampleStage::Boss(), SampleStage::Shooter(), SampleStage::Shooter()};
  for (GameEnemyBeeData& enemy : stage.enemyBeeDataList) enemy.fighter.life = 1'000'000;
  stage.windDataList = {SampleStage::Gust(WindDirection::Left, 0, 1e6)};

  const GameProjectileData kinds[] = {SampleStage::Pollen(),   SampleStage::Rock(), SampleStage::Pollen(),
                                      SampleStage::Lavender(), SampleStage::Rock(), SampleStage::HomingBee()};
  std::vector<GameProjectileData>& records = stage.projectileLauncherData.projectileDataList;
  records.clear();
  for (int i = 0; i < projectiles / 10; ++i) {
    GameProjectileData& record = records.emplace_back(SampleStage::Every(kInterval, kinds[i % 6]));
    record.key += std::to_string(i);
    record.minLaunchPerSecond *= 0.5f;
    record.maxLaunchPerSecond *= 1.5f;
    record.rotationSpeed = 90;
    record.movementInfos[0].curveY = Curve::Swing(0, record.score == -1 ? 1 : 40, 2);
  }
  return stage;
}

// Steps the stage, flies in circles and keeps shooting.
class Player : public Script {
 public:
  explicit Player(GameplaySimulation& simulation) : simulation(&simulation) {}

 private:
  static constexpr Vec2 kThumb{-600, -200};

  void OnCreate() override {
    Input::Current().Touch(TouchPhase::Down, 0, kThumb);
    Input::Current().HoldActionKey(true);
  }

  void OnUpdate() override {
    simulation->RunUpdate();
    Input::Current().Touch(TouchPhase::Move, 0, kThumb + 100.0f * Direction(120 * simulation->TotalTime()));
  }

  GameplaySimulation* simulation;
};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One whole frame of the engine: touch, physics, simulation, animation, layout and, when it is shown, the
// draw list. A display of 30 Hz shows one frame in two. Read the "Time" column; "CPU" and the allocations
// also include the frozen frames in between.
void StageFrame(benchmark::State& state) {
  const bool isShown = state.range(1) != 0;
  Engine engine;
  RegisterStageLayouts();
  auto& simulation = Template<GameplaySimulation>{}.Instantiate(engine.scene.Root());
  simulation.Initialize(CrowdedStage(static_cast<int>(state.range(0))), [](const auto& /*end*/) {});
  simulation.StartGameplay();
  simulation.GetNode().Add<Player>(simulation);

  // Every pick-up freezes the stage. Frozen frames are cheap, so only the others are timed.
  const auto stepUntilUnfrozen = [&] {
    double seconds = 0;
    for (const float before = simulation.TotalTime(); simulation.TotalTime() == before;) {
      const double start = CpuSeconds();
      engine.Step(1.0f / 60, isShown);
      seconds = CpuSeconds() - start;
    }
    return seconds;
  };
  for (int i = 0; i < kWarmUpFrames; ++i) stepUntilUnfrozen();

  const std::int64_t allocationsBefore = AllocationCount();
  double projectiles = 0;
  size_t drawCalls = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    state.SetIterationTime(stepUntilUnfrozen());
    projectiles += static_cast<double>(simulation.projectileLauncher->Projectiles().size());
    drawCalls = std::max(drawCalls, engine.display.List().batches.size());
  }
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  state.counters["projectiles"] = {projectiles, benchmark::Counter::kAvgIterations};
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.counters["maxDrawCalls"] = static_cast<double>(drawCalls);
}

BENCHMARK(StageFrame)
    ->ArgNames({"projectiles", "shown"})
    ->Args({60, 1})
    ->Args({250, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({60, 0})
    ->Args({1000, 0})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dizerod
