/*
 * Checks what surrounds the bee: camera, energy bar, parallax, colour scheme and wind. Field size
 * and gusts go into the stage record before Start, and then a test steps the clock or drives one
 * component directly. Wind is judged by real movement, and a gust must take back exactly what it
 * added once it ends.
 */
#include "Engine/Graphics/Image.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Field/GameWind.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/Field/Parallax.h"
#include "Game/Gameplay/StageTest.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {
namespace {

class FieldTest : public StageTest {
 protected:
  float CameraY() const { return simulation->camera->Position().y; }
  // Steps the whole stage by one frame to measure, so each call also moves time on. Rounding
  // removes the float error of the division and allows exact comparison; flight to the left is
  // negative.
  float SpeedOf(const GameActor& actor) {
    const float x = actor.Position().x;
    Step();
    return std::round((actor.Position().x - x) / kFrame);
  }
};

TEST_F(FieldTest, TheCameraFollowsTheBeeAsFarAsTheFieldGoes) {
  // At size 0.8 there is nothing to scroll. At size 2 the camera climbs 1296 and the bee stays at
  // 240 on screen, a flight of 1536 that takes under 3 of the 4 seconds at 600.
  for (const auto& [size, top] : {std::pair{0.8f, 0.0f}, {2.0f, 1296.0f}}) {
    stage.areaSize = size;
    Start();
    HoldStick({0, 1});
    StepSeconds(4);
    EXPECT_NEAR(CameraY(), top, 0.01);
    EXPECT_NEAR(Bee().GetNode().WorldPosition().y, 240, 0.01);
    HoldStick({0, -1});
    StepSeconds(4);
    EXPECT_EQ(CameraY(), 0);
  }
}

TEST_F(FieldTest, TheCameraShakesThroughTheFreezeAndComesBack) {
  Start();
  Bee().TakeDamage(0, 1);
  Step(2);
  EXPECT_GT(CameraY(), 10);
  StepSeconds(0.35f);
  EXPECT_EQ(CameraY(), 0);
}

TEST_F(FieldTest, AHealthBarsTrailWaitsForTheLastLossAndThenCatchesUp) {
  Start();
  HealthBar& bar = *simulation->energyBar;
  const auto fills = [&bar] {
    return Vec2{bar.foregroundMask->fillAmount, bar.middlegroundMask->fillAmount} * 100.0f;
  };
  bar.SetMaxHealth(10);
  // Each loss comes 0.05 seconds before the trail would move and starts its wait again, so after
  // the third loss the trail is still at 100 while the front shows 40.
  for (const float health : {8.0f, 5.0f}) {
    bar.ChangeHealth(health, true);
    StepSeconds(bar.animationDelay - 0.05f);
  }
  bar.ChangeHealth(4, false);
  EXPECT_THAT(fills(), IsNear(40, 100));
  StepSeconds(2);
  EXPECT_THAT(fills(), IsNear(40, 40));
  // Health below zero counts as zero, and then the trail empties at once instead of waiting.
  bar.ChangeHealth(-3, false);
  EXPECT_THAT(fills(), IsNear(0, 0));
}

TEST_F(FieldTest, EveryParallaxLayerCoversTheScreenWithoutASeamForEver) {
  Start();
  for (ParallaxLayer* layer : simulation->parallaxLayers) {
    // A copy, because the sort below must not reorder the layer's own list.
    std::vector<ParallaxGroup*> tiles = layer->parallaxGroups;
    for (int step = 0; step < 300; ++step) {
      // Dividing by the speed moves every layer 37.3 units a step, however fast it is. The tiles
      // are sorted again each time because one that wraps round changes its place in the row.
      layer->RunUpdate(37.3f / layer->speed);
      std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->LeftLimit() < b->LeftLimit(); });
      ASSERT_LE(tiles.front()->LeftLimit(), -959.99);
      ASSERT_GE(tiles.back()->RightLimit(), 959.99);
      for (size_t i = 1; i < tiles.size(); ++i)
        ASSERT_NEAR(tiles[i]->LeftLimit(), tiles[i - 1]->RightLimit(), 0.001);
    }
  }
}

TEST_F(FieldTest, TheWholeMeadowIsInPlaceBeforeTheCurtainBeginsToLift) {
  Start();
  StepSeconds(StageLayouts::kCurtainDelay - kFrame);
  const Node& meadow = *Root().Find("meadow");
  ASSERT_EQ(meadow.Children().size(), 13);
  for (const auto& layer : meadow.Children()) EXPECT_TRUE(layer->IsActiveInHierarchy()) << layer->name;
}

TEST_F(FieldTest, AColourSchemeAppliesToAHiddenSceneAndEndsAtNight) {
  Start();
  const Image& moon = *Root().Find("meadow/moon")->GetAllInChildren<Image>().at(0);
  simulation->GetNode().SetActive(false);
  simulation->parallaxColorMod->ApplyColorScheme(99);
  EXPECT_EQ(moon.color.a, 1);
  simulation->parallaxColorMod->ApplyColorScheme(-1);
  EXPECT_EQ(moon.color.a, 0);
}

TEST_F(FieldTest, GustsBlowInOrderReplaceEachOtherAndTakeTheirPushBack) {
  // The left gust is listed second but starts first. The right one replaces it at 0.5 and ends at
  // 1, and the left one does not return although it had 9 seconds. Pollen flies at -720, then
  // -480, then -600.
  stage.windDataList = {SampleStage::Gust(WindDirection::Right, 0.5f, 0.5f),
                        SampleStage::Gust(WindDirection::Left, 0, 9)};
  const std::pair<GameProjectileData, float> cases[] = {
      {SampleStage::Pollen(), 120}, {SampleStage::Rock(), 240}, {SampleStage::Lavender(), 0}};
  for (auto [data, push] : cases) {
    data.launchTime = 0.1f;
    stage.projectileLauncherData = {{data}};
    Start();
    const GameProjectile& projectile = AwaitProjectile();
    EXPECT_EQ(SpeedOf(projectile), -600 - push);
    StepSeconds(0.5f);
    EXPECT_EQ(SpeedOf(projectile), -600 + push);
    EXPECT_TRUE(simulation->wind->directionRightContainer->IsActiveInHierarchy());
    StepSeconds(0.5f);
    EXPECT_EQ(SpeedOf(projectile), -600);
    EXPECT_FALSE(simulation->wind->IsRunning());
  }
}

TEST_F(FieldTest, AJetpackResistsAsMuchWindAsItsSpeed) {
  stage.windDataList = {SampleStage::Gust(WindDirection::Left, 0, 0.3f)};
  // The push is 200 less the jetpack's speed but not below 0, so 300 gives no gain. The case of 0
  // must come first, because jetpackData stays in the stage record for later rounds.
  for (const auto& [jetpack, push] : {std::pair{0.0f, 200.0f}, {150.0f, 50.0f}, {300.0f, 0.0f}}) {
    if (jetpack > 0) stage.beeData.jetpackData = {.speed = jetpack};
    Start();
    HoldStick({1, 0});
    Step();
    EXPECT_EQ(SpeedOf(Bee()), 600 + jetpack - push);
    StepSeconds(0.3f);
    EXPECT_EQ(SpeedOf(Bee()), 600 + jetpack);
  }
}

TEST_F(FieldTest, AProjectileThatLeavesAsAGustBeginsIsPushedOnceOnItsNextFlight) {
  GameProjectileData again = SampleStage::Rock();
  again.launchTime = 0.3f;
  stage.projectileLauncherData = {{SampleStage::Rock(), again}};
  stage.windDataList = {SampleStage::Gust(WindDirection::Left, 2.5f * kFrame, 0.5f)};
  Start();
  GameProjectile& rock = AwaitProjectile();
  // Withdrawn here, the rock is launched again at 0.3, inside the gust. One push of 240 is taken
  // back at the end; had it been added twice, the speed would still be -840.
  simulation->RemoveUpdatable(rock);
  StepSeconds(0.7f);
  EXPECT_EQ(SpeedOf(rock), -600);
}

}  // namespace

}  // namespace dizerod
