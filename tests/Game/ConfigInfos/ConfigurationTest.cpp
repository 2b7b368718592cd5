/*
 * Feeds small hand-written JSON files to Configuration::Load and checks what it refuses, with
 * which message, and what it accepts. The builders write minimal records, the fixture keeps a set
 * of files that loads without error, and its Load swaps one of them for the text under test, so
 * that an error can be put down to that text. Two tables hold the mistakes and the merely unusual
 * texts. The remaining tests look at what comes after loading: how stages are numbered and looked
 * up, and how an item names the stages where it is found.
 */
#include <fmt/format.h>

#include "Game/App/ProviderRepository.h"
#include "Game/Constants/LayoutLimits.h"
#include "Game/Layouts/Catalogue.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

// Entries are joined without quoting, so each has to be a complete JSON value: {} and {} give [{},
// {}], and no entries give [].
std::string List(const Strings& entries) {
  return fmt::format("[{}]", fmt::join(entries, ", "));
}

std::string Repeated(int count, const std::string& entry) {
  return List(Strings(count, entry));
}

// Records with the fields that they cannot do without, and any others; a field given again replaces the
// first.

std::string Item(const std::string& key, const std::string& fields = R"("nameSingular": "")") {
  // Doubled braces are literal ones for fmt. The caller's fields come last, which is what lets
  // them override an earlier field. They must not be empty, since a comma would then stand before
  // the closing brace; the default field is there to prevent that, and is dropped when others are
  // passed.
  return fmt::format(R"({{"key": "{}", "icon": "items/polen", "tierInfo": 1, {}}})", key, fields);
}

std::string Projectile(const std::string& key, const std::string& fields = R"("score": -1)") {
  // Has a single movement variant, so 0 is the only valid forcedMovementIndex, and its curve has a
  // single key. Passing an empty movementInfos in the fields writes the name twice, and the later,
  // empty list counts.
  return fmt::format(R"({{"key": "{}", "projectileKey": "projectile-red", "template": "Projectile/rock",
                         "movementInfos": [{{"speed": 1, "curveY": [[0, 0]]}}], {}}})",
                     key, fields);
}

std::string StageRecord(int chapter, int number, const std::string& fields = R"("areaSize": 1)") {
  return fmt::format(R"({{"chapterNumber": {}, "stageNumber": {},
                         "difficulties": {{"easy": {{}}, "medium": {{}}, "hard": {{}}}}, {}}})",
                     chapter, number, fields);
}

// So many stages, map after map, the first with those fields.
std::string StageList(const std::string& fields, int count = LayoutLimits::MapPlaces) {
  // By default the list fills exactly one map, because a chapter that stops earlier is refused: a
  // lone stage 1 "cannot be the last".
  Strings stages{StageRecord(1, 1, fields)};
  // The first stage is already in the list, so i starts at 1. The division gives the chapter and
  // the remainder the place on its map: i = MapPlaces - 1 is the last place of chapter 1, and i =
  // MapPlaces is stage 1 of chapter 2.
  for (int i = 1; i < count; ++i)
    stages.push_back(StageRecord(i / LayoutLimits::MapPlaces + 1, i % LayoutLimits::MapPlaces + 1));
  return List(stages);
}

class ConfigurationTest : public EngineTest {
 protected:
  // Records name templates such as GameVictimBee, so the layouts are registered before a test can
  // load anything.
  ConfigurationTest() { RegisterLayouts(); }

  // The small sound configuration below, with one file replaced.
  Configuration Load(const std::string& file, const std::string& text) const {
    // Load asks for each file by name. The replaced file wins over the map, and a file in neither,
    // such as winds.json when it is not under test, is an empty list.
    return Configuration::Load([&](const std::string& name) {
      if (name == file) return text;
      return files.contains(name) ? files.at(name) : "[]";
    });
  }

  // Holds the records that the code cannot do without, and the keys that the test rows refer to,
  // such as shield and nina. Removing one can make unrelated rows fail with a different message.
  // The shooter may have 99 life because showLife is not set; with showLife the same number is
  // refused below.
  const std::map<std::string, std::string> files{
      {"tiers.json", R"([{"number": 1}])"},
      {"materials.json", List({Item("polen"), Item("polen-dourado")})},
      {"equipments.json", List({Item("shield", R"("equipmentType": "shield")")})},
      {"initial-players.json", R"([{"key": "a"}])"},
      {"button-types.json", Configuration::ReadShipped("button-types.json")},
      {"bee-avatars.json", R"([{"key": "zunira", "icon": "portraits/zunira"}])"},
      {"game-bees.json", R"([{"key": "a", "speed": 1, "maxEnergy": 1}])"},
      {"game-cameras.json", R"([{"key": "a"}])"},
      {"joysticks.json", R"([{"key": "stick", "intensity": 1}, {"key": "swipe", "intensity": 1}])"},
      {"enemy-bees.json", R"([{"key": "collector", "category": "collector", "speed": 1},
                              {"key": "shooter", "category": "shooter", "speed": 1, "life": 99}])"},
      {"projectiles.json", List({Projectile("projectile-red"),
                                 Projectile("projectile-polen", R"("isCollectable": true, "score": 1)")})},
      {"projectile-launchers.json", R"([{"key": "a", "maxLaunchPerSecond": 1}])"},
      {"victim-bees.json", R"([{"key": "nina", "health": 1, "template": "GameVictimBee"}])"},
      {"stages.json", StageList(R"("areaSize": 1)")}};
};

TEST_F(ConfigurationTest, AMistakeNamesItsFileRecordAndField) {
  // Fields of a stage are shared by its difficulties, so a mistake in them would occur in all
  // three levels. The message names the easy one, which comes first.
  const std::string level = "stages.json, record 1 (easy), field ";
  const std::string stream = R"({"projectileInfo": "projectile-polen", "maxLaunchPerSecond": 1})";
  // Each message is only the start of the expected error, so it can stop before a limit taken from
  // LayoutLimits or before the parser's own details. Some texts hold more than one mistake: a
  // materials.json with just record "a" also lacks polen, yet its bad icon is what has to be
  // reported. The order in which Load checks is therefore part of what these rows fix. Rows about
  // room go exactly one above the limit.
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"winds.json", R"([{"key": "a",])", "winds.json: [json.exception.parse_error"},
      {"winds.json", R"([{"key": "a", "force": 1}])", R"(winds.json, record "a", field 'force': is unknown)"},
      {"winds.json", R"([{"key": "a", "forceOnRocks": "1"}])",
       R"(winds.json, record "a", field 'forceOnRocks': must be a number)"},
      {"winds.json", R"([{"key": "a", "windDirection": "Up"}])",
       R"(winds.json, record "a", field 'windDirection': must be one of Left, Right)"},
      {"tiers.json", R"([{"number": 1, "textColor": "brown"}])",
       "tiers.json, record 1, field 'textColor': must be a colour such as #FFC53D"},
      {"enemy-bees.json", R"([{"key": "a", "category": "shooter", "speed": 1, "life": 1.5}])",
       R"(enemy-bees.json, record "a", field 'life': must be a whole number)"},
      {"winds.json", R"([{"key": "a"}, {"key": "a"}])",
       R"(winds.json, record "a", field 'key': 'a' is used twice)"},
      {"winds.json", R"([{}])", "winds.json, record 1, field 'key': is missing"},
      {"materials.json", R"([{"key": "a", "icon": "items/none"}])",
       R"(materials.json, record "a", field 'icon': there is no sprite 'items/none')"},
      {"materials.json", R"([{"key": "a", "icon": "items/polen", "tierInfo": 2}])",
       R"(materials.json, record "a", field 'tierInfo': refers to '2', which is no TierInfo)"},
      {"victim-bees.json", R"([{"key": "a", "health": 1, "template": "Wasp"}])",
       R"(victim-bees.json, record "a", field 'template': there is no template 'Wasp')"},
      {"stages.json",
       R"([{"chapterNumber": 1, "stageNumber": 1, "difficulties": {"hard": {"stageWindInfos": [{"windInfo": "gale"}]}}}])",
       "stages.json, record 1 (hard), field 'stageWindInfos[0].windInfo': refers to 'gale', which is no "
       "GameWindInfo"},

      // What the code needs.
      {"materials.json", "[]", R"(materials.json, record "polen": is missing)"},
      {"button-types.json", R"([{"key": "primary", "bgSprite": "ui/button-primary"}])",
       R"(button-types.json, record "secondary": is missing)"},
      {"bee-avatars.json", "[]", R"(bee-avatars.json, record "zunira": is missing)"},
      {"joysticks.json", R"([{"key": "stick", "intensity": 1}])",
       R"(joysticks.json, record "swipe": is missing)"},
      {"projectiles.json", List({Projectile("projectile-polen")}),
       R"(projectiles.json, record "projectile-red": is missing)"},
      {"initial-players.json", "[]", "initial-players.json: needs at least one InitialPlayerInfo"},
      {"game-bees.json", "[]", "game-bees.json: needs at least one GameBeeInfo"},
      {"game-cameras.json", "[]", "game-cameras.json: needs at least one GameCameraInfo"},
      {"projectile-launchers.json", "[]",
       "projectile-launchers.json: needs at least one GameProjectileLauncherInfo"},
      {"enemy-bees.json", R"([{"key": "a", "category": "shooter", "speed": 1}])",
       "enemy-bees.json: needs at least one GameEnemyBeeCollectorInfo"},
      {"stages.json", "[]", "stages.json: needs at least one GameStageInfo"},

      // Numbers.
      {"initial-players.json", R"([{"key": "a", "rewardInfos": [{"item": "polen", "amount": -1}]}])",
       R"(initial-players.json, record "a", field 'rewardInfos[0].amount': must not be negative)"},
      {"equipments.json", List({Item("a", R"("equipmentType": "slingshot", "bulletCount": 0)")}),
       R"(equipments.json, record "a", field 'bulletCount': must be above 0)"},
      {"stages.json", StageList(R"("stageProjectileInfos": [{"projectileInfo": "projectile-red"}])"),
       level + "'stageProjectileInfos[0].maxLaunchPerSecond': must be above 0"},
      {"projectiles.json",
       List({Projectile("a", R"("forceUseMovementIndex": true, "forcedMovementIndex": 1)")}),
       R"(projectiles.json, record "a", field 'forcedMovementIndex': must be from 0 to 0)"},

      // Lists that cannot be empty, and curves.
      {"projectiles.json", List({Projectile("a", R"("movementInfos": [])")}),
       R"(projectiles.json, record "a", field 'movementInfos': needs at least one variant)"},
      {"projectiles.json", List({Projectile("a", R"("movementInfos": [{"speed": 1, "curveY": []}])")}),
       R"(projectiles.json, record "a", field 'movementInfos[0].curveY': needs at least one key)"},
      {"projectiles.json",
       List({Projectile("a", R"("movementInfos": [{"speed": 1, "curveY": [[1, 0], [0, 1]]}])")}),
       R"(projectiles.json, record "a", field 'movementInfos[0].curveY': must be [time, value] pairs in order of time)"},

      // References of the wrong kind, or to nothing.
      {"victim-bees.json", R"([{"key": "a", "health": 1, "template": "GameSadBee"}])",
       R"(victim-bees.json, record "a", field 'template': template 'GameSadBee' is no GameVictimBee)"},
      {"enemy-bees.json",
       R"([{"key": "a", "category": "boss", "speed": 1, "bulletTemplate": "Bullet/stun"}])",
       R"(enemy-bees.json, record "a", field 'bulletTemplate': template 'Bullet/stun' is no GameBulletDamage)"},
      {"recipes.json",
       List({Item("a", R"("resultItem": "shield")"),
             Item("b", R"("resultItem": "shield", "ingredientInfos": [{"ingredientItem": "a"}])")}),
       R"(recipes.json, record "b", field 'ingredientInfos[0].ingredientItem': a recipe cannot be spent)"},
      {"projectiles.json", List({Projectile("a", R"("materialKey": "lavanda-magica")")}),
       R"(projectiles.json, record "a", field 'materialKey': refers to 'lavanda-magica', which is no MaterialInfo)"},
      {"recipes.json",
       List({Item("a", R"("resultItem": "shield", "obtainedStageKeys": ["1-1-easy", "1-1"])")}),
       R"(recipes.json, record "a", field 'obtainedStageKeys': there is no level '1-1')"},

      // The map.
      {"stages.json", R"([{"chapterNumber": 1, "stageNumber": 1, "difficulties": {"easy": {}, "hard": {}}}])",
       level + "'difficulties': lacks 'medium'"},
      {"stages.json", R"([{"chapterNumber": 1, "stageNumber": 1, "difficulties": {}}])",
       "stages.json, record 1, field 'difficulty': is missing"},
      {"stages.json", List({StageRecord(1, 1), StageRecord(1, 3)}),
       "stages.json, record 2 (easy), field 'stageNumber': must be 2"},
      {"stages.json", List({StageRecord(2, 1)}), level + "'chapterNumber': must be 1"},
      {"stages.json", List({StageRecord(1, 1)}),
       "stages.json, record 1 (hard), field 'stageNumber': cannot be the last"},

      // What the other layouts have room for.
      {"situations.json", R"([{"key": "a", "beeAvatar": "zunira"}])",
       R"(situations.json, record "a", field 'talkOptions': needs at least one answer)"},
      {"situations.json",
       R"([{"key": "a", "beeAvatar": "zunira", "talkOptions": )" +
           Repeated(LayoutLimits::AnswerRows + 1, "{}") + "}]",
       R"(situations.json, record "a", field 'talkOptions': there is room for)"},
      {"enemy-bees.json",
       R"([{"key": "a", "category": "shooter", "speed": 1, "showLife": true, "life": 99}])",
       R"(enemy-bees.json, record "a", field 'life': there is room for)"},
      {"stages.json",
       StageList(R"("victimBeeInfos": )" + Repeated(LayoutLimits::VictimBees + 1, R"("nina")")),
       level + "'victimBeeInfos': there is room for"},
      {"stages.json",
       StageList(R"("enemyBeeInfos": )" + Repeated(LayoutLimits::Shooters + 1, R"("shooter")")),
       level + "'enemyBeeInfos': there is room for"},
      {"stages.json",
       StageList(R"("requiredEquipments": )" + Repeated(LayoutLimits::EquipmentSlots + 1, R"("shield")")),
       level + "'requiredEquipments': there is room for"},

      // Levels that could not be started, or not end as their briefing says.
      {"stages.json", StageList(R"("requiredEquipments": ["shield", "shield"])"),
       level + "'requiredEquipments': has the type 'shield' twice"},
      {"stages.json", StageList(R"("stageProjectileInfos": )" + Repeated(2, stream)),
       level + "'stageProjectileInfos': has 'projectile-polen' twice"},
      {"stages.json", StageList(R"("endGameConditionInfo": {"killEnemies": [{"enemyBeeInfo": "shooter"}]})"),
       level + "'endGameConditionInfo.killEnemies': 'shooter' is not in the level"},
      {"stages.json", StageList(R"("enemyBeeInfos": ["collector"],
                                "endGameConditionInfo": {"killEnemies": [{"enemyBeeInfo": "collector"}]})"),
       level + "'endGameConditionInfo.killEnemies': 'collector' cannot be defeated"},
      {"stages.json", StageList(R"("sadBees": {"helpSadBeeMessage": "Obrigada!"})"),
       level + "'sadBees.helpSadBeeAvatar': is missing"},
      {"stages.json", StageList(R"("endGameConditionInfo": {"victimBeeDie": [{}]})"),
       level + "'endGameConditionInfo.victimBeeDie': there is no companion in the level"},
      {"stages.json", StageList(R"("stageProjectileInfos": [)" + stream + R"(], "endGameConditionInfo":
                 {"collectMaterials": [{"materialKey": "polen-dourado", "materialAmountMode": "Bigger"}]})"),
       level + "'endGameConditionInfo.collectMaterials': 'polen-dourado' cannot be collected in the level"},
  };
  // Every row loads a whole configuration again, so no row depends on another.
  for (const auto& row : cases)
    EXPECT_THAT(ErrorOf([&] { Load(row.file, row.text); }), testing::StartsWith(row.message));
}

TEST_F(ConfigurationTest, WhatIsOnlyUnusualIsLetThrough) {
  // Most of these sit just beside a refused case. A reward of 0 passes where -1 does not, exactly
  // VictimBees companions fit where one more does not, and a forcedMovementIndex of -1 is ignored
  // as long as forceUseMovementIndex is not set. A "Less" goal needs no projectile that yields its
  // material, unlike the "Bigger" goal refused above.
  const std::pair<std::string, std::string> cases[] = {
      {"situations.json", R"([{"key": "a", "beeAvatar": "zunira", "talkOptions": [{}]}])"},
      {"recipes.json", List({Item("a", R"("resultItem": "polen", "ingredientInfos": )" +
                                           Repeated(9, R"({"ingredientItem": "shield"})"))})},
      {"projectiles.json",
       List({Projectile("projectile-red", R"("forcedMovementIndex": -1)"), Projectile("projectile-polen")})},
      {"stages.json",
       StageList(R"("timerSeconds": -1, "wrongTalkOptionRewards": [{"item": "polen", "amount": 0}])")},
      {"stages.json", StageList(R"("victimBeeInfos": )" + Repeated(LayoutLimits::VictimBees, R"("nina")"))},
      {"stages.json", StageList(R"("endGameConditionInfo":
          {"collectMaterials": [{"materialKey": "polen", "materialAmount": 1, "materialAmountMode": "Less"}]})")},
  };
  for (const auto& row : cases) EXPECT_EQ(ErrorOf([&] { Load(row.first, row.second); }), "");
}

TEST_F(ConfigurationTest, StagesShareTheirFieldsAndAreNumberedAcrossChapters) {
  constexpr int kPlaces = LayoutLimits::MapPlaces;
  // The difficulties given here replace those that StageRecord writes, which is how medium gets a
  // time of its own. Two full maps are needed for the numbering across chapters below.
  const Configuration lists = Load("stages.json", StageList(R"(
    "timerSeconds": 30, "difficulties": {"easy": {}, "medium": {"timerSeconds": 20}, "hard": {}})",
                                                            2 * kPlaces));
  const GameStageInfoRepository stages(lists.gameStageInfoList);

  EXPECT_EQ(stages.GetStage(1, "easy").timerSeconds, 30);
  EXPECT_EQ(stages.GetStage(1, "medium").timerSeconds, 20);
  // The fields above replace StageRecord's areaSize too, so this is the value a level gets when
  // its record gives none.
  EXPECT_EQ(stages.GetStage(1, "medium").areaSize, 0.8f);
  // Ids run on from one chapter to the next: chapter 1 takes 1 to kPlaces, so chapter 2 begins at
  // kPlaces + 1.
  EXPECT_EQ(stages.GetStageId(2, 1), kPlaces + 1);
  // An id past the end gives the last stage, here the last place of chapter 2. This needs two maps
  // to have fewer than 99 places.
  EXPECT_EQ(stages.GetStage(99, "hard").key, GameStageInfo::KeyOf(2, kPlaces, "hard"));
  EXPECT_EQ(stages.GetChapterStages(1, "easy").size(), size_t{kPlaces});
  // Only the upper end is forgiving; an id below 1 is an error.
  EXPECT_EQ(ErrorOf([&] { stages.GetStage(0, "easy"); }), "There is no stage with id 0");

  // The first stages of the two chapters, side by side.
  const auto& levels = lists.gameStageInfoList.configInfos;
  // Three levels per stage make 6 * kPlaces levels, so the middle index is 3 * kPlaces, the easy
  // level of stage 1 in chapter 2.
  const ConfigInfoList clash{{levels.front(), levels[levels.size() / 2]}};
  // The braces matter: with parentheses the statement would declare a new variable called clash
  // instead of passing the list to the constructor.
  EXPECT_THROW(GameStageInfoRepository{clash}, Error);
}

TEST_F(ConfigurationTest, WhereAnItemIsFoundIsGroupedByStage) {
  MaterialInfo item;
  item.obtainedStageKeys = {"1-2-easy", "1-4-medium", "1-2-medium", "1-2-hard", "1-4-easy", "2-4-easy"};
  // Stage 2 has all three difficulties, so none is named. Stage 4 lacks hard, so its difficulties
  // follow in the order of the keys. The chapter is not part of the name: 2-4-easy joins the group
  // of 1-4, where Fácil is already listed. Groups stand in the order in which their stage first
  // appears.
  EXPECT_THAT(item.GetObtainedAtStageNames(), ElementsAre("Nível 2", "Nível 4 (Médio, Fácil)"));
  // A key needs chapter, stage and difficulty; this one has only two parts.
  item.obtainedStageKeys = {"1-easy"};
  EXPECT_THROW(item.GetObtainedAtStageNames(), Error);
}

}  // namespace
}  // namespace dizerod
