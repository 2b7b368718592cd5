#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Text.h"
#include "Engine/UI/Layouts.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class GraphicsTest : public EngineTest {
 protected:
  const DrawList& Drawn() {
    Step();
    return engine->display.List();
  }

  // Of each quad, in drawing order.
  std::vector<int> Channel(size_t channel) {
    std::vector<int> values;
    const auto& vertices = Drawn().vertices;
    for (size_t i = 0; i < vertices.size(); i += 4) values.push_back(vertices[i].color.at(channel));
    return values;
  }

  static Node& AddBox(Node& parent, int red, Vec2 position = {}) {
    return AddImage(parent, {}, {.position = position, .size = {10, 10}}, Color::Hex(red << 16)).GetNode();
  }

  static Strings Wrap(std::string_view text, std::string_view widest) {
    const std::vector<Letter> letters = ParseRichText(text, false);
    Strings lines;
    for (const TextLine& line :
         BreakLines(letters, BreakLines(ParseRichText(widest, false), 1000)[0].width)) {
      std::u32string codes;
      for (size_t i = line.begin; i < line.end; ++i) codes += letters[i].code;
      lines.push_back(EncodeUtf8(codes));
    }
    return lines;
  }
};

TEST_F(GraphicsTest, ADrawOrderLiftsASubtreeOnlyWithinItsSortingRoot) {
  Node& world = Root().AddChild();
  world.isSortingRoot = true;
  AddBox(world, 1).drawOrder = 20;
  Node& lifted = AddBox(world, 2);
  lifted.drawOrder = 10;
  AddBox(lifted, 3);
  AddBox(world, 4);
  AddBox(Root(), 5);
  EXPECT_THAT(Channel(0), ElementsAre(4, 2, 3, 1, 5));
}

TEST_F(GraphicsTest, GroupsMultiplyAlphaAndClippedThingsAreNotDrawn) {
  Node& group = Root().AddChild({.size = {100, 100}});
  group.alpha = 0.5f;
  group.clipsChildren = true;
  AddBox(group, 1).alpha = 0.5f;
  AddBox(group, 2, {60, 0});
  EXPECT_THAT(Channel(3), ElementsAre(64));
  EXPECT_EQ(Drawn().batches.at(0).clip, group.WorldRect());
}

TEST_F(GraphicsTest, TextAndInterfaceArtShareOneDrawCall) {
  for (const char* sprite : {"ui/panel", "icons/lock"}) {
    AddImage(Root(), sprite).GetNode().Add<Text>("Olá", TextStyle{.outline = 3});
  }
  EXPECT_EQ(Drawn().batches.size(), 1U);
  EXPECT_EQ(ErrorOf([] { Sprite("ui/nothing"); }), "There is no sprite 'ui/nothing'");
}

TEST_F(GraphicsTest, TextWrapsAtBlanksAndReadsOnlyItsOwnTags) {
  EXPECT_THAT(Wrap("pólen e mel\n\nmel", "pólen e"), ElementsAre("pólen e", "mel", "", "mel"));
  EXPECT_THAT(Wrap("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
  EXPECT_THAT(Wrap("<b>a</b><color=#E64E4B>b</color> <i> <color=#12>", std::string(50, 'm')),
              ElementsAre("ab <i> <color=#12>"));
  EXPECT_EQ(ToUpper("Maçã, pólen e você ÷ 2"), "MAÇÃ, PÓLEN E VOCÊ ÷ 2");
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
}

TEST_F(GraphicsTest, AVisibleLimitHidesLettersWithoutMovingTheOthers) {
  auto& text = Root()
                   .AddChild({.size = {120, 200}})
                   .Add<Text>("<color=#FF0000>ab</color>c defgh", TextStyle{.color = Color::Hex(0)});
  const Vec2 third = Drawn().vertices.at(8).position;
  text.maxVisibleCharacters = 3;
  EXPECT_THAT(Channel(0), ElementsAre(255, 255, 0));
  EXPECT_EQ(Drawn().vertices.at(8).position, third);
}

TEST_F(GraphicsTest, TextShrinksToItsLimitAndThenOverflows) {
  auto& text =
      Root().AddChild({.size = {200, 50}}).Add<Text>("Trovask ri", TextStyle{.size = 60, .minSize = 30});
  EXPECT_FALSE(text.Overflows());
  text.SetText("Trovask ri de todo mundo");
  EXPECT_TRUE(text.Overflows());
}

TEST_F(GraphicsTest, AStackGrowsWithItsWrappedTextInOneLayout) {
  Node& bubble = Root().AddChild({.size = {300, 0}});
  bubble.Add<StackLayout>(
      StackLayout::Settings{.spacing = 10, .padding = Insets::All(20), .stretch = true, .fitHeight = true});
  Node& title = bubble.AddChild({.size = {0, 40}});
  bubble.AddChild({.size = {0, 500}, .active = false});
  bubble.AddChild().Add<Text>("um\ndois",
                              TextStyle{.size = 50, .lineSpacing = 1, .fit = TextStyle::Fit::Height});

  bubble.UpdateLayout();
  EXPECT_EQ(bubble.Size(), Vec2(300, 190));
  EXPECT_EQ(title.WorldRect(), (Rect{{-130, 35}, {130, 75}}));
}

}  // namespace
}  // namespace dizerod
