/*
 * Checks how far the safe area parts pull their edges in, for combinations of insets, offsets and
 * enabled edges.
 */
#include "KivTools/SafeArea.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using SafeAreaTest = EngineTest;

TEST_F(SafeAreaTest, EachEdgeKeepsClearOfItsNotch) {
  // With both edges on, the larger inset serves both: insets 60 and 0 with offsets 0 and 1 give 60
  // and 61. A single edge uses its own: 40 + 10 = 50, or 0 + 5 = 5.
  const struct {
    const char* name;
    float firstInset, secondInset;
    AreaInfo first, second;
    float firstDistance, secondDistance;
  } cases[] = {
      {"no notch, no offset", 0, 0, {true, 10}, {true, 10}, 0, 0},
      {"one edge", 40, 40, {true, 10}, {}, 50, 0},
      {"the other edge gets its offset alone", 100, 0, {}, {true, 5}, 0, 5},
      {"both take the larger inset", 60, 0, {true}, {true, 1}, 60, 61},
      {"neither", 60, 60, {}, {}, 0, 0},
  };
  for (const auto& row : cases) {
    // The scale of 2 checks that distances hold on the screen, not in the node's own units.
    Node& horizontal = Root().AddChild({.scale = {2, 2}});
    horizontal.Add<SafeAreaHorizontal>(row.first, row.second);
    Node& both = horizontal.AddChild();
    both.Add<SafeAreaVertical>(row.first, row.second);
    engine->device.safeInsets = {row.firstInset, row.firstInset, row.secondInset, row.secondInset};
    Step();

    EXPECT_EQ(both.WorldRect(), (Rect{{-960 + row.firstDistance, -540 + row.secondDistance},
                                      {960 - row.secondDistance, 540 - row.firstDistance}}))
        << row.name;
  }
}

}  // namespace
}  // namespace dizerod
