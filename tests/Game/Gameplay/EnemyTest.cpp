/*
 * Plays stages with a single enemy bee and checks how shooters, collectors and the boss attack,
 * take damage and die. StartWith writes the enemy into the shared stage record and then starts the
 * simulation, so other edits to the record must come before it. From there the tests step time and
 * read states, positions and recorded events. The waits return elapsed seconds and so serve as
 * timing checks too.
 */
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeCollector.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"
#include "Game/Gameplay/Enemies/GameIndicatorEnemyBee.h"
#include "Game/Gameplay/StageTest.h"

namespace dizerod {
namespace {

int CountActive(const std::vector<Node*>& nodes) {
  return static_cast<int>(
      std::count_if(nodes.begin(), nodes.end(), [](Node* node) { return node->IsActive(); }));
}

class EnemyTest : public StageTest {
 protected:
  // Replaces the whole enemy list, so exactly one enemy exists and any entry from an earlier round
  // is gone.
  template <class Enemy>
  Enemy& StartWith(const GameEnemyBeeData& data) {
    stage.enemyBeeDataList = {data};
    Start();
    return The<Enemy>();
  }
  template <class Enemy>
  float AwaitState(const Enemy& enemy, typename Enemy::State state) {
    return StepUntil([&] { return enemy.GetState() == state; });
  }
};

TEST_F(EnemyTest, AShooterLinesUpWithTheLastVictimFiresAndRestsOutOfView) {
  using enum GameEnemyBeeShooter::State;
  stage.victimBeeDataList = {SampleStage::Victim(), SampleStage::Victim()};
  const auto& shooter = StartWith<GameEnemyBeeShooter>(SampleStage::Shooter());
  const auto& arrow = The<GameIndicatorEnemyBee>();
  // Sets the second victim apart from the first, so that aiming at -200 can only mean that she
  // chose the last one.
  All<GameVictimBee>()[1]->GetNode().position.y = -200;
  Step();
  EXPECT_TRUE(arrow.indicatorTop->IsActiveInHierarchy());
  EXPECT_THAT(arrow.Position(), IsNear(shooter.Position().x, 415));

  AwaitState(shooter, Shooting);
  EXPECT_EQ(shooter.Position().y, -200);
  EXPECT_FALSE(arrow.IsRunning());
  // Shooting lasts 2 seconds with a cooldown of 0.9, so shots leave at 0, 0.9 and 1.8, three in
  // all.
  EXPECT_NEAR(AwaitState(shooter, MovingToRest), 2, 0.02);
  EXPECT_EQ(Count<GameEventEnemyBeeShoot>(), 3);
  AwaitState(shooter, Resting);
  EXPECT_THAT(shooter.Position().y, testing::AnyOf(760, -784));
  EXPECT_NEAR(AwaitState(shooter, Shooting), 1, 0.02);
  EXPECT_EQ(Count<GameEventEnemyBeeShoot>(), 4);
}

TEST_F(EnemyTest, AShooterLosesPipsAndDiesOnceWithItsArrow) {
  const auto& shooter = StartWith<GameEnemyBeeShooter>(SampleStage::Shooter());
  FireAt(shooter);
  Step();
  EXPECT_EQ(CountActive(shooter.lifeFillSprites), 2);
  EXPECT_EQ(CountActive(shooter.lifeEmptySprites), 1);

  // With the first shot that makes five against three lives. Two of these take the lives left, and
  // the last two must add neither a damage event nor a second death.
  for (int i = 0; i < 4; ++i) FireAt(shooter);
  Step(2);
  EXPECT_EQ(Count<GameEventEnemyBeeTakeDamage>(), 3);
  EXPECT_EQ(Count<GameEventEnemyBeeDead>(), 1);
  EXPECT_TRUE(All<GameEnemyBee>().empty() && All<GameIndicatorEnemyBee>().empty());
}

TEST_F(EnemyTest, ACollectorSnatchesPollenAndSharesItOnlyAfterTheRightAnswer) {
  stage.projectileLauncherData = {{SampleStage::Pollen()}};
  // She takes the pollen in both rounds, but its 3 points reach the score only when the talk
  // option is correct.
  for (const bool isCorrect : {true, false}) {
    stage.isCorrectTalkOption = isCorrect;
    StartWith<GameEnemyBeeCollector>(SampleStage::Collector());
    const GameProjectile& pollen = AwaitProjectile();
    StepUntil([&] { return pollen.IsSpent(); });
    EXPECT_GT(pollen.Position().x, 0);
    EXPECT_EQ(Pollen(), isCorrect ? 3 : 0);
  }
}

TEST_F(EnemyTest, ACollectorGoesOnlyForEveryThirdMaterialAndCountsAfreshAfterACatch) {
  constexpr float kEvery = 2.5f;
  GameProjectileData pollen = SampleStage::Every(kEvery, SampleStage::Pollen());
  // Far above where she wanders, so that she gets none by chance, and slow, so that she gets each one
  // that she goes for.
  pollen.movementInfos[0].speed = 150;
  pollen.movementInfos[0].curveY = {{0, 900}, {9, 900}};
  stage.projectileLauncherData = {{pollen}};
  GameEnemyBeeData data = SampleStage::Collector(3);
  data.speed = 3000;
  const auto& collector = StartWith<GameEnemyBeeCollector>(data);
  const auto isUp = [&] { return collector.Position().y > 400; };
  // The third launch comes at 3 * 2.5 = 7.5 seconds. After the catch a wait of more than 5 seconds
  // shows that the count began again from zero.
  EXPECT_NEAR(StepUntil(isUp), 3 * kEvery, 0.5);
  StepUntil([&] { return !isUp(); });
  EXPECT_GT(StepUntil(isUp), 2 * kEvery) << "she lets the next two go by";
}

TEST_F(EnemyTest, TheBossRepeatsHerFourAttacks) {
  using enum GameEnemyBeeBoss::State;
  GameEnemyBeeData data = SampleStage::Boss();
  data.speed = 3000;
  data.boss.idleTime = 0.5f;
  const auto& boss = StartWith<GameEnemyBeeBoss>(data);
  Bee().GetNode().SetActive(false);
  std::vector<GameEnemyBeeBoss::State> phases;
  // Ten phases are one round of four attacks, each closed by Idle, and the start of the next
  // round. The third attack is Shooting and BeeShooting in a row. The moving states are stepped
  // through but not listed.
  while (phases.size() < 10) {
    const auto previous = boss.GetState();
    StepUntil([&] { return boss.GetState() != previous; });
    const auto state = boss.GetState();
    EXPECT_EQ(boss.laughChannel.IsPlaying(), state == Shooting);
    if (state != MovingToInsideScreen && state != MovingToOutsideScreen) phases.push_back(state);
  }
  EXPECT_THAT(phases, testing::ElementsAre(Shooting, Idle, BeeShooting, Idle, Shooting, BeeShooting, Idle,
                                           BeeShooting, Idle, Shooting));
  EXPECT_EQ(Count<GameEventEnemyBossShoot>(), 9);
}

TEST_F(EnemyTest, EachOfTheBossesAttacksHurtsABeeThatHoldsStill) {
  using enum GameEnemyBeeBoss::State;
  const auto& boss = StartWith<GameEnemyBeeBoss>(SampleStage::Boss());
  for (const auto attack : {Shooting, BeeShooting}) {
    AwaitState(boss, attack);
    const float energy = Bee().Energy();
    AwaitState(boss, Idle);
    // Gives bullets still in flight their 2 seconds to land. She idles for 3, so the next attack
    // cannot add to the loss of 3 * 4 = 12.
    StepSeconds(2);
    EXPECT_EQ(energy - Bee().Energy(), 3 * SampleStage::kFighter.shootEnergyDamage);
  }
}

TEST_F(EnemyTest, TheBossIsHitOncePerBulletAndOnlyWhileInsideAndAlive) {
  using enum GameEnemyBeeBoss::State;
  const auto& boss = StartWith<GameEnemyBeeBoss>(SampleStage::Boss());
  // Reads the life two frames after the shot, so a bullet that counted twice would show.
  const auto lifeAfterShot = [&](int damage) {
    FireAt(boss, damage);
    Step(2);
    return boss.Life();
  };
  AwaitState(boss, Shooting);
  EXPECT_EQ(lifeAfterShot(1), 3);
  AwaitState(boss, Idle);

  Bee().TakeDamage(0, 1);
  EXPECT_EQ(CountActive(boss.laughObjects), 3);
  EXPECT_EQ(lifeAfterShot(1), 2);
  StepSeconds(0.4f);
  EXPECT_EQ(CountActive(boss.laughObjects), 0);

  // Five damage against two lives stops at 0, and a hit after death must not raise a second death
  // event.
  EXPECT_EQ(lifeAfterShot(5), 0);
  EXPECT_EQ(lifeAfterShot(1), 0);
  EXPECT_EQ(Count<GameEventEnemyBeeDead>(), 1);
  EXPECT_TRUE(boss.defeatedFace->IsActiveInHierarchy());
}

TEST_F(EnemyTest, TheBossCanBeShotFromTheHighestAndTheLowestFlight) {
  stage.beeData.slingshotData = SampleStage::kSlingshot;
  // With 99 bullets and 99 seconds of idling, neither an empty bar nor a change of state can get
  // in the way of the three hits she needs.
  stage.beeData.slingshotData->bulletCount = 99;
  GameEnemyBeeData data = SampleStage::Boss();
  data.boss.idleTime = 99;
  for (const float pull : {1.0f, -1.0f}) {
    const auto& boss = StartWith<GameEnemyBeeBoss>(data);
    HoldStick({0, pull});
    AwaitState(boss, GameEnemyBeeBoss::State::Idle);
    engine->input.HoldActionKey(true);
    StepUntil([&] { return boss.Life() == 0; });
  }
}

TEST_F(EnemyTest, TouchingTheBossHurtsOnceAndThrowsTheBeeBack) {
  const auto& boss = StartWith<GameEnemyBeeBoss>(SampleStage::Boss());
  Collide(Bee(), boss);
  const float x = Bee().Position().x;
  StepSeconds(0.6f);
  EXPECT_EQ(Bee().Energy(), 93);
  // Back is to the left, at 2500 a second for 0.125 seconds, or 312.5 units give or take one
  // frame. The energy of 93 is 100 less a single collision of 7.
  EXPECT_NEAR(x - Bee().Position().x, 2500 * 0.125, 2500 * kFrame);
}

}  // namespace

}  // namespace dizerod
