#include "Game/App/ProviderRepository.h"
#include "Game/Layouts/Catalogue.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class ConfigurationTest : public EngineTest {
 protected:
  ConfigurationTest() { RegisterLayouts(); }

  // Every other file is empty, but for one tier.
  static Configuration Load(const std::string& file, const std::string& text) {
    return Configuration::Load([&](const std::string& name) {
      return name == file ? text : (name == "tiers.json" ? R"([{"number": 1}])" : "[]");
    });
  }
};

TEST_F(ConfigurationTest, AMistakeNamesItsFileRecordAndField) {
  const struct {
    const char *file, *text, *message;
  } cases[] = {
      {"winds.json", R"([{"key": "a",])", "winds.json: [json.exception.parse_error"},
      {"winds.json", R"([{"key": "a", "force": 1}])", R"(winds.json, record "a", field 'force': is unknown)"},
      {"winds.json", R"([{"key": "a", "forceOnRocks": "1"}])",
       R"(winds.json, record "a", field 'forceOnRocks': must be a number)"},
      {"winds.json", R"([{"key": "a", "windDirection": "Up"}])",
       R"(winds.json, record "a", field 'windDirection': must be one of Left, Right)"},
      {"winds.json", R"([{"key": "a"}, {"key": "a"}])",
       R"(winds.json, record "a", field 'key': 'a' is used twice)"},
      {"winds.json", R"([{}])", "winds.json, record 1, field 'key': is missing"},
      {"materials.json", R"([{"key": "a", "icon": "items/none"}])",
       R"(materials.json, record "a", field 'icon': there is no sprite 'items/none')"},
      {"materials.json", R"([{"key": "a", "icon": "items/polen", "tierInfo": 2}])",
       R"(materials.json, record "a", field 'tierInfo': refers to '2', which is no TierInfo)"},
      {"victim-bees.json", R"([{"key": "a", "template": "Wasp"}])",
       R"(victim-bees.json, record "a", field 'template': there is no template 'Wasp')"},
      {"stages.json",
       R"([{"chapterNumber": 1, "stageNumber": 1, "difficulties": {"hard": {"stageWindInfos": [{"windInfo": "gale"}]}}}])",
       "stages.json, record 1 (hard), field 'stageWindInfos[0].windInfo': refers to 'gale', which is no "
       "GameWindInfo"},
  };
  for (const auto& row : cases)
    EXPECT_THAT(ErrorOf([&] { Load(row.file, row.text); }), testing::StartsWith(row.message));
}

TEST_F(ConfigurationTest, StagesShareTheirFieldsAndAreNumberedAcrossChapters) {
  const Configuration lists = Load("stages.json", R"([
    {"chapterNumber": 1, "stageNumber": 1, "timerSeconds": 30, "difficulties": {"easy": {}, "medium": {"timerSeconds": 20}}},
    {"chapterNumber": 1, "stageNumber": 2, "difficulty": "easy"},
    {"chapterNumber": 2, "stageNumber": 1, "difficulties": {"easy": {}, "hard": {}}}])");
  const GameStageInfoRepository stages(lists.gameStageInfoList);

  EXPECT_EQ(stages.GetStage(1, "easy").timerSeconds, 30);
  EXPECT_EQ(stages.GetStage(1, "medium").timerSeconds, 20);
  EXPECT_EQ(stages.GetStage(1, "medium").areaSize, 0.8f);
  EXPECT_EQ(stages.GetStageId(2, 1), 3);
  EXPECT_EQ(stages.GetStage(4, "hard").key, "2-1-hard");
  EXPECT_EQ(stages.GetChapterStages(1, "easy").size(), 2U);
  EXPECT_EQ(ErrorOf([&] { stages.GetStage(0, "easy"); }), "There is no stage with id 0");

  const Configuration clash =
      Load("stages.json", R"([{"chapterNumber": 1, "stageNumber": 3, "difficulty": "easy"},
                                                      {"chapterNumber": 2, "stageNumber": 3, "difficulty": "easy"}])");
  EXPECT_THROW(GameStageInfoRepository{clash.gameStageInfoList}, Error);
}

TEST_F(ConfigurationTest, WhereAnItemIsFoundIsGroupedByStage) {
  MaterialInfo item;
  item.obtainedStageKeys = {"1-2-easy", "1-4-medium", "1-2-medium", "1-2-hard", "1-4-easy", "2-4-easy"};
  EXPECT_THAT(item.GetObtainedAtStageNames(), ElementsAre("Nível 2", "Nível 4 (Médio, Fácil)"));
  item.obtainedStageKeys = {"1-easy"};
  EXPECT_THROW(item.GetObtainedAtStageNames(), Error);
}

}  // namespace
}  // namespace dizerod
