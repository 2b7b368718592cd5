/*
 * Plays short stages with a companion or a sad bee and checks how they move, get hurt or are
 * healed. Each test describes its level in stage, calls Start to play it, and then steps the
 * simulation or forces a collision. A test that plays several rounds changes stage and calls Start
 * again, so bees and projectiles have to be fetched anew after each start.
 */
#include <set>

#include "Engine/Graphics/Image.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Bees/MovementPath.h"
#include "Game/Gameplay/StageTest.h"

namespace dizerod {
namespace {

using CompanionTest = StageTest;
using enum GameSadBee::State;

TEST_F(CompanionTest, TheVictimMovesUpAndDownToCatchPollenForThePlayer) {
  stage.victimBeeDataList = {SampleStage::Victim()};
  stage.projectileLauncherData = {{SampleStage::Pollen()}};
  Start();
  // Without the player's bee, any pollen counted at the end was caught by the victim.
  Bee().GetNode().SetActive(false);
  const auto& victim = The<GameVictimBee>();
  const float column = victim.Position().x;
  const float height = AwaitProjectile().Position().y;
  StepUntil([this] { return InFlight().empty(); });
  EXPECT_THAT(victim.Position(), IsNear(column, height));
  EXPECT_EQ(Pollen(), 3);
}

TEST_F(CompanionTest, EachHitOnTheVictimCostsOnePollenAndOtherMaterialsPassHer) {
  // The victim starts with 5 health: a rock takes 2, a homing bee 1 and lavender none. Either hit
  // costs one pollen, 10 to 9, however much health it takes.
  const std::tuple<GameProjectileData, int, int> cases[] = {
      {SampleStage::Rock(), 3, 9}, {SampleStage::HomingBee(), 4, 9}, {SampleStage::Lavender(), 5, 10}};
  stage.victimBeeDataList = {SampleStage::Victim()};
  for (const auto& [data, health, pollen] : cases) {
    stage.projectileLauncherData = {{data}};
    Start();
    simulation->IncrementScore("polen", 10);
    const GameProjectile& projectile = AwaitProjectile();
    Collide(projectile, The<GameVictimBee>());
    EXPECT_EQ(The<GameVictimBee>().Health(), health);
    EXPECT_EQ(Pollen(), pollen);
    // Health below 5 means that the projectile hit her; one that passes her stays in flight.
    EXPECT_EQ(projectile.IsSpent(), health < 5);
  }
}

TEST_F(CompanionTest, AShootersBulletsHurtTheVictimUnlessThePlayerIsInFront) {
  stage.victimBeeDataList = {SampleStage::Victim()};
  stage.enemyBeeDataList = {SampleStage::Shooter()};
  for (const bool isInFront : {true, false}) {
    Start();
    Bee().GetNode().position.y = isInFront ? The<GameVictimBee>().Position().y : -300;
    StepUntil([this] { return simulation->IsFrozen(); });
    EXPECT_EQ(The<GameVictimBee>().Health(), isInFront ? 5 : 4);
  }
}

TEST_F(CompanionTest, ASadBeeIsHealedOnlyByStayingWithHer) {
  stage.isCorrectTalkOption = true;
  stage.sadBeeDataList = {SampleStage::SadBee()};
  Start();
  const auto& sadBee = The<GameSadBee>();
  const Image& picture = *sadBee.grayscaleSprites.front();
  EXPECT_FALSE(sadBee.IsRunning());
  StepUntil([&] { return sadBee.GetState() == Idle; });

  Collide(Bee(), sadBee);
  Step(44);
  EXPECT_NEAR(picture.greyAmount, 0.25, 0.02);
  Bee().GetNode().position.x = -700;
  // Leaving undoes all the progress, so the second try below takes the full second again.
  Step();
  EXPECT_EQ(picture.greyAmount, 1);

  Collide(Bee(), sadBee);
  EXPECT_NEAR(StepUntil([&] { return sadBee.GetState() == Healed; }), 1, 0.03);
  EXPECT_TRUE(simulation->IsFrozen());
  Step(2);
  EXPECT_EQ(picture.greyAmount, 0);
  StepUntil([this] { return All<GameSadBee>().empty(); });
  EXPECT_EQ(Count<GameEventSadBeeHealed>(), 1);
}

TEST_F(CompanionTest, ASadBeeStopsOnlyAfterTheRightAnswerAndThatStopIsTheLastChance) {
  stage.sadBeeDataList = {SampleStage::SadBee()};
  for (const bool isCorrect : {true, false}) {
    stage.isCorrectTalkOption = isCorrect;
    Start();
    Bee().GetNode().SetActive(false);
    const auto& sadBee = The<GameSadBee>();
    // The stop is what makes the crossing last longer than 5 seconds.
    EXPECT_EQ(StepUntil([&] { return sadBee.Position().x < -600; }) > 5, isCorrect);
    // After the right answer her stop is over by now, and with it the chance to heal her.
    EXPECT_EQ(sadBee.CanBeHealed(), !isCorrect);
    StepUntil([this] { return All<GameSadBee>().empty(); });
  }
}

TEST_F(CompanionTest, PathsAreDealtWithoutRepeatsAndStayWithinThePlayersReach) {
  for (const float size : {0.8f, 2.0f}) {
    stage.areaSize = size;
    Start();
    MovementPathList& list = *simulation->sadBeeMovementPathList;
    // The second round shows that dealing starts over once every path has been used.
    for (int round = 0; round < 2; ++round) {
      std::set<const MovementPath*> dealt;
      for (size_t i = 0; i < list.paths.size(); ++i) dealt.insert(&list.GetNextPath());
      EXPECT_EQ(dealt.size(), list.paths.size());
    }
    for (const MovementPath* path : list.paths) {
      for (size_t i = 0; i < path->pathDots.size(); ++i) {
        // Only the dots where she stops have to be within reach; the others may lie outside.
        EXPECT_TRUE(!path->pathDots[i].stopHere || Bee().PositionLimits().Contains(path->GetPosition(i)));
      }
    }
  }
}

}  // namespace

}  // namespace dizerod
