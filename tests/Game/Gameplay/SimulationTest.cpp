/*
 * Plays whole stages frame by frame and checks the simulation's rules: update order, joining and
 * leaving, scores, freezes, how a stage ends, clean-up, repeatability and the errors for bad
 * records. Each test fills in `stage`, calls Start(), which builds a new simulation from it, then
 * moves time on with Step() and its relatives. Results are read from the simulation itself or from
 * the `events` and `ends` that the fixture collects. Changes to `stage` must therefore come before
 * Start().
 */
#include "Engine/Core/TypeName.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"
#include "Game/Gameplay/StageTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SimulationTest = StageTest;

// Counts the calls it gets. `onUpdate` lets a test act from inside a step, while the simulation is
// going through its updatables.
struct Probe : IGameUpdatable, IGameEventListener {
  void RunUpdate(float /*deltaTime*/) override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void RunDispose() override { ++disposals; }
  void RunEvent(const GameEvent& /*event*/) override { ++heard; }

  std::function<void()> onUpdate;
  int updates = 0;
  int disposals = 0;
  int heard = 0;
};

TEST_F(SimulationTest, ActorsStepInTheOrderOfTheSetUp) {
  stage.enemyBeeDataList = {SampleStage::Boss(), SampleStage::Collector()};
  stage.victimBeeDataList = {SampleStage::Victim()};
  stage.sadBeeDataList = {SampleStage::SadBee()};
  stage.projectileLauncherData = {{SampleStage::Every(0, SampleStage::Rock())}};
  Start();
  EXPECT_THAT(InFlight(), IsEmpty());
  Step();

  Strings order;
  for (const IGameUpdatable* updatable : simulation->GetUpdatables())
    order.push_back(TypeName(typeid(*updatable)));
  // Merges neighbours of one type only, so several layers or bars in a row count once, while
  // GameIndicatorEnemyBee still shows up twice, once after each enemy.
  order.erase(std::unique(order.begin(), order.end()), order.end());
  EXPECT_EQ(order, (Strings{"GameProjectileLauncher", "GameJoystickSelector", "GameBee", "GameCamera",
                            "GameVictimBee", "GameSadBee", "GameEnemyBeeBoss", "GameIndicatorEnemyBee",
                            "GameEnemyBeeCollector", "GameIndicatorEnemyBee", "GameProjectileIndicator",
                            "GameWind", "ParallaxLayer", "HealthBar", "GameProjectile"}));
}

TEST_F(SimulationTest, AnUpdatableJoinsAfterAStepAndLeavesOnceHoweverOftenItIsRemoved) {
  Start();
  Probe remover;
  Probe removed;
  simulation->AddUpdatable(remover);
  simulation->AddUpdatable(removed);
  // The probe already hears an event during its own AddUpdatable call, before it has had any
  // update.
  EXPECT_EQ(removed.heard, 1);
  Step(2);
  // Two steps give one update, because the first step only lets the probe join.
  EXPECT_EQ(removed.updates, 1);

  // Runs in both of the next steps, so removal is asked for four times in all. `remover` was added
  // first and so acts before `removed` has its turn, which is why the update count stays at 1.
  remover.onUpdate = [&] {
    simulation->RemoveUpdatable(removed);
    simulation->RemoveUpdatable(removed);
  };
  Step(2);
  simulation->IncrementScore("polen", 1);
  EXPECT_EQ(removed.updates, 1);
  EXPECT_EQ(removed.disposals, 1);
  EXPECT_EQ(removed.heard, 2);
  EXPECT_EQ(Count<GameEventUpdatableRemoved>(), 1);
}

TEST_F(SimulationTest, ScoresKeepTheirOrderAndNeverFallBelowZero) {
  Start();
  const RewardData recipe{"recipe", "helmet", 1};
  const RewardData rewards[] = {{"material", "wood", 2}, recipe};
  simulation->IncrementScore("", 3);
  simulation->AddRewards(rewards);
  simulation->IncrementScore("polen", -10);

  // std::get throws if the last event is of another kind, so this also proves that the score
  // change was the last thing reported. Taking 10 from 3 is reported as 0, not -7.
  const auto& last = std::get<GameEventScoreChanged>(events.back());
  EXPECT_EQ(std::tie(last.materialKey, last.oldScore, last.newScore), std::make_tuple("polen", 3, 0));
  // A material that has dropped to zero keeps its place in the list. The recipe is no score and
  // goes to the extra rewards instead.
  EXPECT_THAT(simulation->ScorePerMaterial(),
              ElementsAre(testing::FieldsAre("polen", 0), testing::FieldsAre("wood", 2)));
  EXPECT_THAT(simulation->ExtraRewards(), ElementsAre(recipe));
}

TEST_F(SimulationTest, AFreezeStopsTheClockAndANewOneReplacesIt) {
  stage.timerSeconds = 10;
  stage.projectileLauncherData = {{SampleStage::Pollen()}};
  Start();
  const GameProjectile& pollen = AwaitProjectile();
  // Counts the steps that leave the clock where it was. The loop's condition takes the step before
  // it compares, so the step that moves the clock again is not counted. Exact comparison works
  // because a stopped clock keeps the very same value.
  const auto framesFrozen = [this] {
    int frames = 0;
    for (const float time = simulation->TimerSeconds(); Step(), simulation->TimerSeconds() == time;) ++frames;
    return frames;
  };

  // The hit freezes the stage for 0.3 seconds, about 18 frames. The 60 paused steps must not use
  // any of that up.
  Bee().TakeDamage(0, 1);
  simulation->Pause();
  Step(60);
  simulation->Play();
  EXPECT_NEAR(framesFrozen(), 0.3 * 60, 1);

  // The hit alone would hold the clock for about 18 frames. The pollen touches the bee in the next
  // step and brings a shorter freeze, so 11 frames in all show that freezes neither add up nor
  // keep the longer one.
  Bee().TakeDamage(0, 1);
  pollen.GetNode().position = Bee().Position();
  EXPECT_EQ(framesFrozen(), 11);
}

TEST_F(SimulationTest, AMaterialGoalComparesTheScoreByItsMode) {
  using Mode = MaterialAmountMode;
  const std::pair<MaterialAmountMode, std::vector<int>> cases[] = {{Mode::Less, {2}},
                                                                   {Mode::Bigger, {4}},
                                                                   {Mode::Equals, {3}},
                                                                   {Mode::EqualsOrLess, {2, 3}},
                                                                   {Mode::EqualsOrBigger, {3, 4}}};
  Start();
  for (const auto& [mode, achievingScores] : cases) {
    const CollectMaterialEndGameCondition goal({true, true, "polen", 3, mode});
    std::vector<int> achieved;
    for (const int score : {2, 3, 4}) {
      // One simulation serves all the modes, so the score is moved by the difference: +2, +1, +1
      // in the first round, then -2 to get from 4 back to 2.
      simulation->IncrementScore("polen", score - Pollen());
      if (goal.HasAchievedCondition(*simulation)) achieved.push_back(score);
    }
    EXPECT_EQ(achieved, achievingScores);
  }
}

TEST_F(SimulationTest, TheCountdownLosesUnlessAGoalThatWaitedForItIsMet) {
  stage.timerSeconds = 1;
  stage.endGameConditionData.collectMaterials = {
      {true, true, "polen", 3, MaterialAmountMode::EqualsOrBigger}};
  // A score of 2 misses the goal of 3 and loses, while 3 wins. Even the met goal ends the stage
  // only when the clock reaches 0, and the five steps after that must not report a second end.
  for (const int score : {2, 3}) {
    Start();
    simulation->IncrementScore("polen", score);
    StepUntil([this] { return !simulation->IsRunning(); });
    Step(5);
    EXPECT_THAT(ends, ElementsAre(score == 3));
    EXPECT_EQ(simulation->TimerSeconds(), 0);
    EXPECT_FALSE(Root().Find("stick")->IsActive());
  }
}

TEST_F(SimulationTest, TheFirstConditionAchievedDecidesEvenDuringAFreeze) {
  stage.enemyBeeDataList = {SampleStage::Shooter(), SampleStage::Boss()};
  stage.victimBeeDataList = {SampleStage::Victim()};
  stage.endGameConditionData = {.killEnemies = {{true, "shooter"}}, .victimBeeDie = {{false}}};
  for (const bool killsShooter : {false, true}) {
    Start();
    // Index 1 is the boss, as the enemies come in the order of their list. Its death must not end
    // the stage, since the goal names the shooter, and the victim survives 4 damage.
    FireAt(*All<GameEnemyBee>()[1], 3);
    The<GameVictimBee>().TakeDamage(4);
    Step();
    ASSERT_EQ(Count<GameEventEnemyBeeDead>(), 1);
    EXPECT_THAT(ends, IsEmpty());

    // The last point of damage kills the victim. When the shooter dies in the same step, the win
    // is the one end reported, although the victim was hit first.
    The<GameVictimBee>().TakeDamage(1);
    if (killsShooter) FireAt(The<GameEnemyBeeShooter>(), 3);
    Step();
    EXPECT_THAT(ends, ElementsAre(killsShooter));
  }
}

TEST_F(SimulationTest, RunningOutOfEnergyLosesASecondLater) {
  stage.beeData.idleSpendEnergyPerSecond = 200;
  Start();
  StepUntil([this] { return simulation->IsFrozen(); });
  EXPECT_EQ(Bee().Energy(), 0);
  // At 60 steps a second, the loss has to arrive between the 59th and the 61st step after the
  // freeze was seen.
  Step(58);
  EXPECT_THAT(ends, IsEmpty());
  Step(3);
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(SimulationTest, LeavingABusyStageLeavesNothingBehind) {
  stage = SampleStage::Busy();
  Start();
  StepSeconds(3);
  Bee().TakeDamage(0, 5000);
  Bee().TakeDamage(0, 5000);
  StepUntil([] { return LiveTaskCount() > 0; });
  // Destroys the stage while a task is still pending. Two seconds is longer than a loss takes to
  // be reported, so a surviving task would show up in `ends`. Helpers that go through
  // `simulation`, such as StepUntil() and Bee(), must not be used from here on.
  simulation->GetNode().Destroy();
  StepSeconds(2);
  EXPECT_THAT(ends, IsEmpty());
  EXPECT_EQ(Node::LiveCount(), 1);
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(SimulationTest, TheSameSeedAndTouchesGiveTheSameRun) {
  stage = SampleStage::Busy();
  const auto play = [this](std::uint64_t seed) {
    Start(seed);
    engine->input.HoldActionKey(true);
    std::vector<float> trace;
    for (int second = 0; second < 12; ++second) {
      HoldStick(Direction(130.0f * static_cast<float>(second)));
      StepSeconds(1);
      // The number of actors changes during play, so runs can differ in the length of their traces
      // as well as in the values.
      trace.insert(trace.end(), {Bee().Energy(), static_cast<float>(Pollen())});
      for (const GameActor* actor : All<GameActor>()) trace.push_back(actor->Position().y);
    }
    return trace;
  };
  const std::vector<float> first = play(7);
  EXPECT_EQ(play(7), first);
  // Shows that the trace does depend on the seed; without this, the equality above could hold for
  // a trace that never varies.
  EXPECT_NE(play(8), first);
}

TEST_F(SimulationTest, ABadRecordFailsWithItsName) {
  const auto errorWith = [this](const std::function<void()>& spoil) {
    // Starts from a good stage each time, so that an earlier bad record cannot cause the error
    // that is read here.
    stage = SampleStage::Empty();
    spoil();
    return ErrorOf([this] { Start(); });
  };
  const GameProjectileData rocks = SampleStage::Every(1, SampleStage::Rock());
  EXPECT_EQ(errorWith([&] { stage.enemyBeeDataList = {{.category = "wasp"}}; }),
            "There is no template for enemy bee category wasp");
  EXPECT_EQ(errorWith([&] { stage.joystickDataMap.erase("swipe"); }),
            "There is no joystick data with key: swipe");
  EXPECT_EQ(errorWith([&] {
              stage.projectileLauncherData = {{rocks, rocks}};
            }),
            "There are two projectiles with key: projectile-red");
}

}  // namespace

}  // namespace dizerod
