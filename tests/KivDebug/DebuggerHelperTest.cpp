/*
 * Checks how a debug panel's members are grouped and ordered, and which of them carry options.
 */
#include "KivDebug/DebuggerHelper.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

struct Panel : BaseDebugPanel {
  std::string PanelName() const override { return "Panel"; }
  std::vector<DebugMember> Members() override {
    return {{"Camera", "Zoom", ValueOf(number)},
            {"Stage", "Win", [] {}},
            {"Bee", "Reset", [] {}},
            {"Bee", "Kind", ValueOf(text), "Kinds"},
            {"Bee", "Name", ValueOf(text), "Unknown"},
            {"", "Untagged", ValueOf(number)}};
  }

  int number = 0;
  std::string text;
};

TEST(DebuggerHelperTest, CategoriesFollowTheCommandsAndListTheirValuesFirst) {
  Debugger::AddOptions("Kinds", {"queen"});
  Panel panel;
  std::string rows;
  for (const auto& [category, infos] : DebuggerHelper::GetDebugInfoPairs(panel)) {
    rows += category + ":";
    for (const DebugInfo& info : infos) rows += info.member.displayName + (info.options ? "* " : " ");
  }
  // Stage and Bee keep the order of their first commands; Camera, with values only, follows.
  // Within Bee the values precede Reset. The star marks Kind, whose options are registered, while
  // "Unknown" finds none. The member without a category is left out.
  EXPECT_EQ(rows, "Stage:Win Bee:Kind* Name Reset Camera:Zoom ");
  EXPECT_EQ(ErrorOf([] { Debugger::GetDebugPanel("Panel"); }), "There is no debug panel with name: Panel");
  Debugger::Initialize();
}

}  // namespace
}  // namespace dizerod
