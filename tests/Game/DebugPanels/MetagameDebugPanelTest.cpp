/*
 * Runs commands of the debug panel by their display name and checks that the saved entry which
 * each should change gains the expected text.
 */
#include "Game/DebugPanels/MetagameDebugPanel.h"

#include "Game/Support/GameTest.h"

namespace dizerod {
namespace {

using MetagameDebugPanelTest = GameTest;

TEST_F(MetagameDebugPanelTest, EachCheatChangesTheSave) {
  MetagameDebugPanel panel;
  panel.stageDifficulty = "medium";
  panel.campaignStageId = 4;
  panel.campaignStageDifficulty = "hard";
  panel.equipmentKey = "shield-2";
  panel.recipeKey = "recipe-helmet-1";
  panel.allRecipesTier = "All";
  const struct {
    const char* command;
    const char* entry;
    const char* gains;
  } cases[] = {
      {"Win Stage", "playercache.player", R"("stageId":1,"hasWonEasy":true,"hasWonMedium":true)"},
      {"Set Campaign Stage", "playercache.player", R"({"stageId":4,"lostCount")"},
      {"Win Campaign Stage", "playercache.player",
       R"("stageId":4,"hasWonEasy":true,"hasWonMedium":true,"hasWonHard":true)"},
      {"Give Equipment", "equipmentscache.player", "shield-2"},
      {"Give Recipe", "recipescache.player", "recipe-helmet-1"},
      {"Give All Recipes", "recipescache.player", "recipe-jetpack-3"},
      {"Enable Onboarding", "onboardingcache", R"("isEnabled":true)"},
  };
  for (const auto& [command, entry, gains] : cases) {
    // The rows share one save, so text left by an earlier row could let a command that does
    // nothing pass. This check rules that out, and a new row has to expect something not saved
    // yet.
    EXPECT_THAT(Saved(entry), testing::Not(testing::HasSubstr(gains))) << command;
    // A name that matches no member runs nothing, and the check after the loop then fails.
    for (const DebugMember& member : panel.Members()) {
      if (member.displayName == command) std::get<DebugCommand>(member.access)();
    }
    EXPECT_THAT(Saved(entry), testing::HasSubstr(gains)) << command;
  }
}

}  // namespace
}  // namespace dizerod
