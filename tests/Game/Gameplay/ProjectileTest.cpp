/*
 * Follows projectiles and bullets from launch to removal: the warning, flight by curve or homing,
 * contact, and the reuse of objects. Launch writes one record into the stage, starts it and steps
 * until the projectile flies, so tests move the bee or the projectile only afterwards. Addresses
 * are compared to show that a later launch or shot takes an old object back. InFlight still lists
 * a broken projectile while its particles play, so being listed does not mean that it can touch
 * anybody.
 */
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Projectiles/BulletPool.h"
#include "Game/Gameplay/StageTest.h"

namespace dizerod {
namespace {

using testing::IsEmpty;

class ProjectileTest : public StageTest {
 protected:
  GameProjectile& Launch(const GameProjectileData& data) {
    stage.projectileLauncherData = {{data}};
    Start();
    return AwaitProjectile();
  }
  void HideBee() { Bee().GetNode().SetActive(false); }
};

TEST_F(ProjectileTest, ALaunchIsAnnouncedHalfASecondAheadAtItsHeight) {
  stage.projectileLauncherData = {{SampleStage::Every(1, SampleStage::Rock())}};
  Start();
  const auto& warning = The<GameProjectileIndicator>();
  // With a launch every second, the warning appears at 0.5 and runs until the launch at 1.
  EXPECT_NEAR(StepUntil([&] { return warning.IsRunning(); }), 0.5, 0.02);
  const float height = warning.Position().y;
  EXPECT_NEAR(StepUntil([&] { return !warning.IsRunning(); }), 0.5, 0.02);
  EXPECT_THAT(InFlight().at(0)->Position(), IsNear(1000, height));
}

TEST_F(ProjectileTest, AWarningStaysWhollyInsideTheSafeArea) {
  stage.areaSize = 2;
  stage.projectileLauncherData = {{SampleStage::Every(5, SampleStage::Rock())}};
  // The first launch is due at 5 seconds, so no warning of its own disturbs the one shown by hand
  // in these 20 frames.
  Start();
  engine->Resize({1920, 864});
  engine->device.safeInsets.right = 110;
  auto& warning = The<GameProjectileIndicator>();
  warning.Show({960, 1500});
  Step(20);
  // The height of 1500 is cut to half the screen, 432. The indicator stays at the screen's edge
  // while its child gives way to the inset: 960 - 110 = 850.
  EXPECT_THAT(warning.Position(), IsNear(960, 432));
  const Rect sign = warning.GetNode().Children()[0]->WorldRect();
  EXPECT_THAT(sign.max, IsNear(850, 432));
}

TEST_F(ProjectileTest, ItFliesByItsCurvesAndIsReusedAfterTheLeftEdge) {
  GameProjectileData data = SampleStage::Every(5, SampleStage::Pollen());
  data.movementInfos = {
      {.speed = 300, .curveMultiplierX = 2, .curveMultiplierY = 40, .curveY = Curve::Swing(0, 1, 1)}};
  const GameProjectile& first = Launch(data);
  // Otherwise the bee could collect the pollen on its way and end the flight early.
  HideBee();
  const float height = first.Position().y;
  StepSeconds(1.5f);
  // Speed 300 with multiplier 2 makes 600, so x is 1000 - 1.5 * 600 = 100, and the curve then
  // stands its full 40 above the launch height.
  EXPECT_NEAR(first.Position().x, 100, 0.1);
  EXPECT_NEAR(first.Position().y, height + 40, 0.5);
  StepUntil([this] { return InFlight().empty(); });
  EXPECT_NEAR(first.Position().x, -1215, 6);
  EXPECT_EQ(&AwaitProjectile(), &first);
}

TEST_F(ProjectileTest, BulletsBreakOnlyWhatTheyShould) {
  const struct {
    GameProjectileData data;
    const char* origin;
    bool breaks;
    bool stopsBullet;
  } cases[] = {{SampleStage::Rock(), "player", true, true},
               {SampleStage::Rock(), "enemy", false, false},
               {SampleStage::HomingBee(), "player", true, true},
               {SampleStage::HomingBee(), "enemy", false, true},
               {SampleStage::Pollen(), "player", false, false}};
  for (auto [data, origin, breaks, stopsBullet] : cases) {
    SCOPED_TRACE(data.key + " " + origin);
    // The flag is off in each case, yet the player's bullet still breaks a rock: here the kind of
    // projectile and the bullet's origin decide.
    data.isDestroyable = false;
    const GameProjectile& projectile = Launch(data);
    GameBulletDamage& bullet = simulation->bulletPool->GetBullet(Bee().bulletTemplate);
    // A life of 5 seconds outlasts the 0.3 stepped below, so a bullet that no longer runs was
    // stopped by the projectile.
    bullet.Fire({.origin = origin, .duration = 5, .position = projectile.Position()});
    StepSeconds(0.3f);
    EXPECT_EQ(InFlight().empty(), breaks);
    EXPECT_EQ(!bullet.IsRunning(), stopsBullet);
  }
}

TEST_F(ProjectileTest, WhatIsBrokenOrCollectedTouchesNobodyWhileItsParticlesPlay) {
  const GameProjectile& rock = Launch(SampleStage::Rock());
  FireAt(rock);
  Step();
  Collide(rock, Bee());
  EXPECT_EQ(InFlight().size(), 1u);
  EXPECT_EQ(Bee().Energy(), 100);

  const GameProjectile& pollen = Launch(SampleStage::Pollen());
  Collide(pollen, Bee());
  // Moved away first, so that the second Collide is a new contact. The pollen must still count
  // once, for 3.
  pollen.GetNode().position.x = 500;
  Step();
  Collide(pollen, Bee());
  EXPECT_EQ(Pollen(), 3);
}

TEST_F(ProjectileTest, ADestructionCutShortByTheLeftEdgeSparesTheNextFlight) {
  GameProjectileData again = SampleStage::Pollen();
  again.launchTime = 0.1f;
  stage.projectileLauncherData = {{SampleStage::Pollen(), again}};
  Start();
  GameProjectile& pollen = AwaitProjectile();
  // The destruction has just begun when the pollen is put beyond the left edge and removed. The
  // launch at 0.1 takes the same object, and anything left of the destruction would spoil that
  // flight.
  pollen.SetDestroyed();
  pollen.GetNode().position.x = -2000;
  StepSeconds(0.6f);
  ASSERT_THAT(InFlight(), testing::ElementsAre(&pollen));
  Collide(pollen, Bee());
  EXPECT_EQ(Pollen(), 3);
}

TEST_F(ProjectileTest, AHomingBeeFollowsForAWhileAndIsRemovedOnWhicheverSideItLeaves) {
  // The lures lie far beyond the right, upper and lower edges. The dot product of two unit vectors
  // is 1 when they point the same way, so it checks direction alone.
  for (const Vec2& lure : {Vec2{9000, 0}, Vec2{1000, 9000}, Vec2{1000, -9000}}) {
    const GameProjectile& homing = Launch(SampleStage::HomingBee());
    Bee().GetNode().position = lure;
    StepSeconds(2.4f);
    ASSERT_EQ(InFlight().size(), 1u);
    EXPECT_NEAR(glm::dot(Normalized(homing.Position() - Vec2{1000, 0}), Normalized(lure - Vec2{1000, 0})), 1,
                0.05);
    StepSeconds(0.2f);
    EXPECT_THAT(InFlight(), IsEmpty());
  }
}

TEST_F(ProjectileTest, AHomingBeeTurnsAfterTheCompanionOrElseThePlayer) {
  // The round without a companion comes first, because the victim added to the stage record stays
  // there.
  for (const bool hasCompanion : {false, true}) {
    if (hasCompanion) stage.victimBeeDataList = {SampleStage::Victim()};
    const GameProjectile& homing = Launch(SampleStage::HomingBee());
    Node& lure = hasCompanion ? The<GameVictimBee>().GetNode() : Bee().GetNode();
    for (const float side : {1.0f, -1.0f}) {
      lure.position.y = side * 9000;
      const float height = homing.Position().y;
      // 600 a second for 0.25 seconds is 150, nearly all of it vertical because the lure is so far
      // off.
      StepSeconds(0.25f);
      EXPECT_NEAR(homing.Position().y - height, side * 150, 5) << hasCompanion;
    }
  }
}

TEST_F(ProjectileTest, BulletsAreReusedPerTemplate) {
  Start();
  const auto fire = [this](const std::string& address) {
    GameBulletDamage& bullet = simulation->bulletPool->GetBullet(Template<GameBulletDamage>{address});
    bullet.Fire({.position = {500, 0}});
    // The bullet must be free again after these two frames, or a later call for the same template
    // would get another object.
    Step(2);
    return &bullet;
  };
  const GameBullet* player = fire("Bullet/player");
  const GameBullet* boss = fire("Bullet/boss");
  EXPECT_NE(boss, player);
  EXPECT_EQ(fire("Bullet/boss"), boss);
  EXPECT_EQ(fire("Bullet/player"), player);
}

}  // namespace

}  // namespace dizerod
