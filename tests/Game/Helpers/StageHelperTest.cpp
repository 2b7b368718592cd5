/*
 * Checks that StageHelper carries what a player takes along and what a level describes into the
 * records that a stage is played from. Each test fills the source infos with distinct numbers,
 * calls TryCreateGameStageData() and looks for those numbers in the result, so a field that is
 * dropped or swapped with another shows up.
 */
#include "Game/Helpers/StageHelper.h"

#include "Game/Support/GameTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using StageHelperTest = GameTest;

TEST_F(StageHelperTest, EachEquipmentTakenAlongReachesTheBee) {
  JetpackItemInfo jetpack;
  jetpack.incrementSpeed = 11;
  jetpack.energyConsumeMultiplier = 12;
  SharingGlovesItemInfo gloves;
  gloves.materialMultiplier = 13;
  ShieldItemInfo shield;
  shield.cooldown = 14;
  HelmetItemInfo helmet;
  helmet.cooldown = 15;
  SlingshotItemInfo slingshot;
  slingshot.shootDamage = 16;
  slingshot.bulletCount = 17;
  slingshot.bulletDelayToStartCooldown = 18;

  // Copies the bee's data out, because the created stage is a temporary that is gone after this
  // statement.
  const GameBeeData bee =
      StageHelper::TryCreateGameStageData(1, 0, "easy", {&jetpack, &gloves, &shield, &helmet, &slingshot})
          ->beeData;
  EXPECT_THAT(bee.jetpackData, Optional(FieldsAre(11, 12)));
  EXPECT_THAT(bee.sharingGlovesData, Optional(FieldsAre(13)));
  EXPECT_THAT(bee.shieldData, Optional(FieldsAre(14)));
  EXPECT_THAT(bee.helmetData, Optional(FieldsAre(15)));
  // 16, 17 and 18 are the numbers set above. The other four are not set by this test, so a change
  // to them elsewhere also fails here.
  EXPECT_THAT(bee.slingshotData, Optional(FieldsAre(16, 0.5f, 1400, 10, 17, 2, 18)));

  // Without equipment each optional must stay empty, rather than hold a record of default values.
  const GameBeeData bare = StageHelper::TryCreateGameStageData(1, 0, "easy", {})->beeData;
  EXPECT_FALSE(bare.jetpackData || bare.sharingGlovesData || bare.shieldData || bare.helmetData ||
               bare.slingshotData);
}

// The level is made up, so that no two of its numbers are alike.
TEST_F(StageHelperTest, EverythingInALevelReachesItsRecord) {
  const ProviderRepository& repository = Progress().Repository();
  GameSadBeeInfo sad;
  sad.timeToHeal = 1;
  sad.speed = 2;
  GameVictimBeeInfo victim;
  victim.health = 3;
  victim.stateIdleTime = 4;
  victim.minSpeed = 5;
  victim.maxSpeed = 6;
  GameWindInfo wind;
  wind.forceOnPlayerBee = 7;
  const GameEnemyBeeCollectorInfo collector;
  const GameEnemyBeeShooterInfo shooter;
  GameEnemyBeeBossInfo boss;
  boss.key = "the boss";
  boss.speed = 8;
  const GameProjectileInfo* rock = &repository.gameProjectile.Get("projectile-red");

  // Edits the repository's own level in place, as the helper finds it by number and difficulty.
  // The level then points at the local infos above, so they have to live until the stage data is
  // created.
  auto& level = const_cast<GameStageInfo&>(repository.gameStage.GetStage(2, "medium"));
  level.areaSize = 9;
  level.timerSeconds = 10;
  level.sadBees.sadBeeInfos = {{.waitToEnterDuration = 11, .idleDuration = 12, .sadBeeInfo = &sad}};
  level.victimBeeInfos = {&victim};
  level.enemyBeeInfos = {&collector, &shooter, &boss};
  level.stageWindInfos = {{.startTime = 13, .duration = 14, .windInfo = &wind}};
  level.stageProjectileInfos = {{.minLaunchPerSecond = 15, .maxLaunchPerSecond = 16, .projectileInfo = rock}};
  level.stageOneTimeProjectileInfos = {{.launchTime = 17, .projectileInfo = rock}};
  level.endGameConditionInfo = {.collectMaterials = {{.materialAmount = 18}},
                                .killEnemies = {{.isWinCondition = true, .enemyBeeInfo = &boss}},
                                .victimBeeDie = {{}}};

  const GameStageData data = *StageHelper::TryCreateGameStageData(2, 0, "medium", {});
  EXPECT_EQ(std::pair(data.areaSize, data.timerSeconds), std::pair(9.0f, 10.0f));
  // One record joins two sources: 1 and 2 come from the bee's info, 11 and 12 from its entry in
  // the level.
  EXPECT_THAT(data.sadBeeDataList, ElementsAre(FieldsAre(1, 2, 11, 12, "")));
  EXPECT_THAT(data.victimBeeDataList, ElementsAre(FieldsAre(3, 4, 5, 6, "")));

  // Writes enemies, winds and projectiles as text, so that one comparison covers their values and
  // their order.
  Strings read;
  for (const GameEnemyBeeData& enemy : data.enemyBeeDataList)
    read.push_back(fmt::format("{} at {} with {}", enemy.category, enemy.speed, enemy.fighter.life));
  for (const GameWindData& gust : data.windDataList)
    read.push_back(
        fmt::format("wind {} from {} for {}", gust.forceOnPlayerBee, gust.startTime, gust.duration));
  for (const GameProjectileData& each : data.projectileLauncherData.projectileDataList) {
    // -1 stands for a projectile without a launch time.
    read.push_back(fmt::format("{} every {} to {}, once at {}", each.projectileKey, each.minLaunchPerSecond,
                               each.maxLaunchPerSecond, each.launchTime.value_or(-1)));
  }
  // Repeating and one-time projectiles share one list, the repeating ones first. A one-time
  // projectile has a rate of 0 to 0 and its launch time, here 17.
  EXPECT_THAT(read, ElementsAre("collector at 0 with 1", "shooter at 0 with 1", "boss at 8 with 5",
                                "wind 7 from 13 for 14", "projectile-red every 15 to 16, once at -1",
                                "projectile-red every 0 to 0, once at 17"));

  const GameStageData::EndGameCondition& ends = data.endGameConditionData;
  EXPECT_EQ(ends.collectMaterials.at(0).materialAmount, 18);
  // The level points at the boss's info, while the record names the boss by its key.
  EXPECT_THAT(ends.killEnemies, ElementsAre(FieldsAre(true, "the boss")));
  EXPECT_EQ(ends.victimBeeDie.size(), 1u);
}

}  // namespace
}  // namespace dizerod
