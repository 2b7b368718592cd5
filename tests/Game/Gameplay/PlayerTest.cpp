/*
 * Drives the bee through simulated touches and checks movement, energy, shooting and equipment.
 * Touches are told apart by finger number and reach either the selected joystick or the shoot
 * button; the results are read from the bee, the pollen score and the event list. The bee starts
 * at (-400, 0) and flies 600 a second, or 10 a frame, so many expected positions come from
 * counting frames. Equipment goes into the stage record before Start, while the joystick is
 * changed after it, by a tap on the running stage.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Text.h"
#include "Engine/UI/Controls.h"
#include "Game/Gameplay/Joysticks/GameJoystickSelector.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/StageTest.h"

namespace dizerod {
namespace {

class PlayerTest : public StageTest {
 protected:
  void ChangeJoystick() { Tap(simulation->joystickSelector->changeJoystickButton->GetNode()); }
  // The touch begins at the origin, so the release point is also the length and direction of the
  // swipe.
  void Swipe(Vec2 by) {
    Press({0, 0});
    Release(by);
  }
  void AwaitStop() {
    StepUntil([this] { return !Bee().IsMoving(); });
  }
  Vec2 ShootButton() const { return simulation->shootButton->GetNode().WorldRect().Center(); }
};

TEST_F(PlayerTest, TheStickMovesAndTiltsTheBeeInTheFrameOfTheTouch) {
  // A pull of 3 is cut to full speed, 10 in one frame, while half a pull on each axis gives 5.
  const struct {
    Vec2 pull;
    Vec2 step;
    std::string clip;
  } cases[] = {{{3, 0}, {10, 0}, "Engage"}, {{-0.5f, 0.5f}, {-5, 5}, "Disengage"}, {{0, 0}, {0, 0}, "Idle"}};
  for (const auto& [pull, step, clip] : cases) {
    Start();
    const Vec2 start = Bee().Position();
    HoldStick(pull);
    Step();
    EXPECT_THAT(Bee().Position() - start, IsNear(step.x, step.y));
    EXPECT_EQ(Bee().animator->CurrentClip(), clip);
  }
}

TEST_F(PlayerTest, FlyingCostsByDistanceAndPushingAgainstALimitOnlyByTime) {
  stage.beeData.spendEnergyPerMove = 0.1f;
  stage.beeData.idleSpendEnergyPerSecond = 3;
  stage.beeData.jetpackData = {.speed = 120, .energyConsumeMultiplier = 0.5f};
  Start();
  HoldStick({0, 1});
  // At 600 + 120 = 720 a second, 20 frames cover the 240 up to the limit. That costs 240 * 0.1 *
  // 0.5 = 12 energy, with no idle cost on top.
  Step(20);
  EXPECT_THAT(Bee().Position(), IsNear(-400, 240));
  EXPECT_NEAR(Bee().Energy(), 88, 0.01);
  // Held against the limit the bee covers no distance, so a second costs the idle rate of 3 and
  // nothing more.
  StepSeconds(1);
  EXPECT_THAT(Bee().Position(), IsNear(-400, 240));
  EXPECT_NEAR(Bee().Energy(), 85, 0.01);
}

TEST_F(PlayerTest, ASwipeLandsOnItsDestinationAndOnlyThenDriftsBackToRest) {
  stage.beeData.restOnInitialAxisX = true;
  Start();
  ChangeJoystick();
  EXPECT_EQ(simulation->joystickSelector->joystickNameText->GetText(), "Joystick: Swipe");
  Swipe({305, -123});
  // Leftward speed marks the moment when the swipe is done and the drift at restSpeed takes over.
  // Only x returns to its start; y keeps what the swipe gave it.
  StepUntil([this] { return Bee().Velocity().x < 0; });
  EXPECT_THAT(Bee().Position(), IsNear(-95, -123));
  EXPECT_THAT(Bee().Velocity(), IsNear(-300, 0));
  AwaitStop();
  EXPECT_THAT(Bee().Position(), IsNear(-400, -123));

  // A target of -123 - 500 = -623 lies outside the field, so the bee ends at the lower limit.
  Swipe({0, -500});
  AwaitStop();
  EXPECT_THAT(Bee().Position(), IsNear(-400, -354));
  ChangeJoystick();
  EXPECT_EQ(simulation->joystickSelector->joystickNameText->GetText(), "Joystick: Stick");
}

TEST_F(PlayerTest, OneFingerSteersWhileOthersShootOrMiss) {
  stage.beeData.slingshotData = SampleStage::kSlingshot;
  Start();
  HoldStick({1, 0});
  Press(ShootButton(), 1);
  Press({0, 0}, 2);
  Release({0, 90}, 2);
  Release(ShootButton(), 1);
  // The 300 units from -400 to -100 take 30 frames, and the four touches above account for the
  // other four.
  Step(26);
  EXPECT_THAT(Bee().Position(), IsNear(-100, 0));
  EXPECT_EQ(Count<GameEventPlayerShoot>(), 1);
  Release({}, 0);
  EXPECT_FALSE(Bee().IsMoving());
}

TEST_F(PlayerTest, AStrayFingerNeitherBlocksNorStopsTheStick) {
  constexpr int kStray = 1;
  constexpr Vec2 kThumb{-600, -200};
  // A letter for each event. The thumb: Down, Pull, ease off to a Quarter, Up. The stray: down, tremble,
  // slip, up.
  const struct {
    std::string touches;
    float speed;
  } cases[] = {{"dDP", 600},    {"dtDtPt", 600},   {"dDPu", 600}, {"dDuP", 600},  {"DPdt", 600},
               {"DPdtu", 600},  {"DdtPt", 600},    {"DPds", 600}, {"dsDPt", 600}, {"DPdsQt", 150},
               {"dDPUDP", 600}, {"DPdUtDPt", 600}, {"DPdsUt", 0}};
  for (const auto& [touches, speed] : cases) {
    Start();
    // Set anew for each case, since the moves below add to it. A tremble is a step of 5 units, a
    // slip one of 60.
    Vec2 stray{300, 100};
    for (const char touch : touches) {
      if (touch == 'D') Press(kThumb);
      if (touch == 'P') MoveTo(kThumb + Vec2{120, 0});
      if (touch == 'Q') MoveTo(kThumb + Vec2{30, 0});
      if (touch == 'U') Release(kThumb);
      if (touch == 'd') Press(stray, kStray);
      if (touch == 't') MoveTo(stray += Vec2{-3, 4}, kStray);
      if (touch == 's') MoveTo(stray += Vec2{0, 60}, kStray);
      if (touch == 'u') Release(stray, kStray);
    }
    Step(5);
    EXPECT_THAT(Bee().Velocity(), IsNear(speed, 0)) << touches;
  }
}

TEST_F(PlayerTest, AStrayFingerDoesNotCutASwipeShort) {
  Start();
  ChangeJoystick();
  // This finger is down before the swipe and lifts after it. Neither its release nor the later tap
  // may replace the destination, -400 + 300 = -100.
  Press({500, 0}, 1);
  Swipe({300, 0});
  Release({503, 4}, 1);
  Tap({500, 0});
  AwaitStop();
  EXPECT_THAT(Bee().Position(), IsNear(-100, 0));
}

TEST_F(PlayerTest, ASwipeInACrosswindArrivesWhereTheWindCarriedIt) {
  stage.windDataList = {SampleStage::Gust(WindDirection::Left, 0, 9)};
  Start();
  ChangeJoystick();
  // At 10 a frame the 31st step is a short one. Meanwhile the wind carries the bee 31 * 200 / 60 =
  // 103.3 to the left, and nothing steers her back.
  Swipe({0, -305});
  AwaitStop();
  // 31 frames of drift, at 200 a second.
  EXPECT_THAT(Bee().Position(), IsNear(-503.3, -305));
}

TEST_F(PlayerTest, ABeeKnockedPastTheEndOfASwipeStaysThere) {
  Start();
  ChangeJoystick();
  Swipe({-100, 0});
  // The swipe aims at -500. A bee already beyond that must stop where she is and not turn round.
  Bee().GetNode().position.x = -700;
  AwaitStop();
  EXPECT_THAT(Bee().Position(), IsNear(-700, 0));
}

TEST_F(PlayerTest, AFullBarHoldsEveryOneOfItsBullets) {
  // For many counts, such as 3, one bullet's share of the bar has no exact float value, so a
  // rounding slip would show as a shot too few or too many.
  for (int count = 0; count <= 50; ++count) {
    Slingshot slingshot({.bulletCount = count});
    int shots = 0;
    while (slingshot.TryShoot(0)) ++shots;
    EXPECT_EQ(shots, count);
  }
}

TEST_F(PlayerTest, AHeldButtonFiresAtTheCooldownAndThenAsTheBarRefills) {
  stage.beeData.slingshotData = SampleStage::kSlingshot;
  Start();
  Press(ShootButton());
  const auto untilShot = [this](int number) {
    return StepUntil([&] { return Count<GameEventPlayerShoot>() == number; });
  };
  // Shots at 0, 0.2 and 0.4 empty the bar. The fourth waits for the delay of 0.5 and 2 seconds of
  // refill.
  EXPECT_NEAR(untilShot(3), 0.4, 0.05);
  EXPECT_NEAR(untilShot(4), 2.5, 0.05);
  Release(ShootButton());
  // Refilling all three bullets takes 0.5 + 3 * 2 = 6.5 seconds.
  StepSeconds(7);
  const auto& bar = std::get<GameEventPlayerBulletBarChanged>(events.back());
  EXPECT_EQ(std::tie(bar.currentBullets, bar.maxBullets, bar.bulletBar), std::make_tuple(3, 3, 1.0f));
  // The fourth shot leaves 2.9 seconds after the first, whose bullet expired after 2 and is used
  // again.
  EXPECT_EQ(All<GameBullet>().size(), 3u);
}

TEST_F(PlayerTest, WithoutASlingshotTheButtonDoesNothing) {
  Start();
  Press(ShootButton());
  Step(5);
  EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(PlayerTest, EquipmentDecidesWhatARockCosts) {
  const struct {
    std::optional<GameShieldData> shield;
    std::optional<GameHelmetData> helmet;
    float energy;
    int pollen;
  } cases[] = {{{}, {}, 95, 8}, {{}, GameHelmetData{1}, 95, 10}, {GameShieldData{1}, {}, 100, 10}};
  stage.projectileLauncherData = {{SampleStage::Rock()}};
  for (const auto& [shield, helmet, energy, pollen] : cases) {
    // Assigned in every case, also when empty, so that no equipment stays from the case before.
    stage.beeData.shieldData = shield;
    stage.beeData.helmetData = helmet;
    Start();
    // Gives the rock something to take: 5 energy and 2 pollen. The helmet saves just the pollen,
    // the shield both.
    simulation->IncrementScore("polen", 10);
    Collide(AwaitProjectile(), Bee());
    EXPECT_FALSE(Bee().shieldObject->IsActive() || Bee().helmetObject->IsActive());
    EXPECT_EQ(Bee().animator->CurrentClip(), shield ? "Idle" : "Hit");
    // The cooldown is 1 second, so a used piece is still gone at 0.9 and back at 1.4.
    StepSeconds(0.9f);
    EXPECT_FALSE(Bee().shieldObject->IsActive() || Bee().helmetObject->IsActive());
    StepSeconds(0.5f);
    EXPECT_EQ(Bee().Energy(), energy);
    EXPECT_EQ(Pollen(), pollen);
    EXPECT_EQ(Bee().shieldObject->IsActive(), shield.has_value());
    EXPECT_EQ(Bee().helmetObject->IsActive(), helmet.has_value());
  }
}

TEST_F(PlayerTest, SharingGlovesMultiplyAPickUpRoundingDown) {
  stage.beeData.sharingGlovesData = {.materialMultiplier = 1.5f};
  stage.projectileLauncherData = {{SampleStage::Pollen()}};
  Start();
  // 3 * 1.5 = 4.5, which is cut to 4.
  Collide(AwaitProjectile(), Bee());
  EXPECT_EQ(Pollen(), 4);
}

TEST_F(PlayerTest, AStunHalvesTheSpeedAndWearsOffOnlyInFlight) {
  stage.enemyBeeDataList = {SampleStage::Shooter()};
  // With 99 seconds for both, no second shot can renew the stun while the test runs.
  stage.enemyBeeDataList[0].fighter.shootCooldown = stage.enemyBeeDataList[0].shooter.restingTime = 99;
  Start();
  StepUntil([this] { return Bee().IsStunned(); });
  EXPECT_EQ(Bee().Energy(), 96);
  // Two seconds at rest use up none of the 0.5 second stun. In flight, 20 frames at 5 each cover
  // 100, and the 31st frame passes the 30 that the stun lasts.
  StepSeconds(2);
  HoldStick({1, 0});
  Step(20);
  EXPECT_THAT(Bee().Position(), IsNear(-300, 0));
  Step(11);
  EXPECT_FALSE(Bee().IsStunned());
}

}  // namespace

}  // namespace dizerod
