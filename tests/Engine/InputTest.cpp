/*
 * Sends fingers, a held key and typed text through the engine's input, and checks which callbacks
 * the widgets get and in what order. A pad writes its pointer callbacks down as words, so an
 * expectation compares a whole trace, and an extra event fails it as surely as a missing one. The
 * scroll tests lay a list over the same two pads and read its offset besides. A trace grows until
 * a test clears it, so later expectations repeat the earlier events.
 */
#include "Engine/Graphics/Text.h"
#include "Engine/UI/Controls.h"
#include "Engine/UI/ScrollArea.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Pad : Script, IPointerListener {
  void OnPointerDown(const PointerEvent& /*event*/) override { trace.push_back("down"); }
  void OnPointerUp(const PointerEvent& /*event*/) override { trace.push_back("up"); }
  void OnPointerExit(const PointerEvent& /*event*/) override { trace.push_back("exit"); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { trace.push_back("enter"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { trace.push_back("click"); }

  Strings trace;
};

class InputTest : public EngineTest {
 protected:
  static Node& AddTouchable(Node& parent, Vec2 position, Vec2 size = {100, 100}) {
    Node& node = parent.AddChild({.position = position, .size = size});
    node.Add<Graphic>().receivesTouches = true;
    return node;
  }

  static constexpr Vec2 kLeft{-300, 0};
  static constexpr Vec2 kRight{300, 0};
  Pad& left = AddTouchable(Root(), kLeft).Add<Pad>();
  Pad& right = AddTouchable(Root(), kRight).Add<Pad>();
};

TEST_F(InputTest, TwoFingersWorkTwoWidgetsAtOnce) {
  Press(kLeft, 1);
  Press(kRight, 2);
  MoveTo({}, 1);
  Release(kRight, 2);
  EXPECT_THAT(right.trace, ElementsAre("down", "up", "click"));
  EXPECT_THAT(left.trace, ElementsAre("down", "exit"));

  MoveTo(kLeft, 1);
  // Finger 1 is lifted over the right pad but belongs to the left one, where it went down. The
  // left pad gets exit and up without a click, and the right trace stays at three events.
  Release(kRight, 1);
  EXPECT_THAT(left.trace, ElementsAre("down", "exit", "enter", "exit", "up"));
  EXPECT_EQ(right.trace.size(), 3U);
}

TEST_F(InputTest, ATapWithinOneFrameIsHeldForAFrameWithoutOtherFingersAndACancelledTouchIsNoClick) {
  // Both events are queued before a frame runs. The frame of the next press delivers only the
  // down, and the one after it the up and the click.
  engine->input.Touch(TouchPhase::Down, 0, kLeft);
  engine->input.Touch(TouchPhase::Up, 0, kLeft);
  Press(kRight, 1);
  EXPECT_THAT(left.trace, ElementsAre("down"));
  EXPECT_THAT(right.trace, ElementsAre("down"));
  Step();
  EXPECT_THAT(left.trace, ElementsAre("down", "up", "click"));
  Release(kRight, 1);
  right.trace.clear();

  Press(kRight);
  engine->input.CancelAllTouches();
  Step();
  EXPECT_THAT(right.trace, ElementsAre("down", "up"));
}

TEST_F(InputTest, ABlockerStopsTouchesUnlessItIsHidden) {
  // Added after the pads, the blocker lies over them, and it takes their touches although nothing
  // on it listens.
  Node& blocker = AddTouchable(Root(), {}, {2000, 2000});
  Tap(kLeft);
  EXPECT_THAT(left.trace, IsEmpty());
  blocker.isHidden = true;
  Tap(kLeft);
  EXPECT_THAT(left.trace, ElementsAre("down", "up", "click"));
}

TEST_F(InputTest, TheActionKeyHoldsASecondFingerOnItsTarget) {
  engine->input.actionTarget = right.GetNode();
  Press(kLeft);
  engine->input.HoldActionKey(true);
  Step();
  engine->input.HoldActionKey(false);
  Step();
  // The key gives its target a down and an up but no click, and the finger resting on the left pad
  // notices nothing.
  EXPECT_THAT(right.trace, ElementsAre("down", "up"));
  EXPECT_THAT(left.trace, ElementsAre("down"));
}

class ScrollTest : public InputTest {
 protected:
  void Flick() {
    Press({});
    for (int y = 30; y <= 180; y += 30) MoveTo({0, y});
    Release({0, 180});
  }

  // Members are built in the order they are declared: content needs window, and scroll and cell
  // need content.
  Node& window = AddTouchable(Root(), {}, {200, 400});
  Node& content = window.AddChild({.anchor = Anchors::TopEdge, .size = {0, 2000}});
  ScrollArea& scroll = window.Add<ScrollArea>(content);
  Pad& cell = AddTouchable(content, {}, {200, 2000}).Add<Pad>();
};

TEST_F(ScrollTest, AScrollAreaTakesAPressThatMovesCoastsAndSpringsBack) {
  Press({});
  // A finger that strays by 10 units still clicks.
  Release({0, 10});
  EXPECT_THAT(std::exchange(cell.trace, {}), ElementsAre("down", "up", "click"));

  Flick();
  const float released = scroll.Offset();
  StepSeconds(3);
  EXPECT_THAT(cell.trace, ElementsAre("down", "up"));
  EXPECT_GT(scroll.Offset(), released + 200);

  scroll.SetOffset(5000);
  StepSeconds(1);
  // The furthest offset is the content's height less the window's: 2000 - 400 = 1600.
  EXPECT_EQ(scroll.Offset(), 1600);
}

TEST_F(ScrollTest, ATouchStopsACoastingListAndOnlyTheNextOneClicks) {
  Flick();
  Step(10);
  cell.trace.clear();
  const float caught = scroll.Offset();
  Tap({0, 0});
  StepSeconds(1);
  EXPECT_EQ(scroll.Offset(), caught);
  EXPECT_THAT(cell.trace, IsEmpty());
  Tap({0, 0});
  EXPECT_THAT(cell.trace, ElementsAre("down", "up", "click"));
}

TEST_F(ScrollTest, AListCaughtPastItsEndDoesNotJump) {
  scroll.SetOffset(-90);
  Press({});
  MoveTo({0, -10});
  // Past the end the list follows the finger only in part: 10 units of movement take it from -90
  // to -93.
  EXPECT_NEAR(scroll.Offset(), -93, 0.01);
}

TEST_F(InputTest, TypingReplacesTheSelectedTextUntilEnter) {
  Node& field = AddTouchable(Root(), {});
  auto& input = field.Add<TextInput>(field.Add<Text>(), field.AddChild());
  input.SetTextWithoutNotify("old");
  Strings values;
  input.onValueChanged = [&values](const std::string& value) { values.push_back(value); };

  Tap(field);
  EXPECT_TRUE(engine->input.WantsText());
  // The first letter replaces "old", the backspace removes the whole two-byte é, and Enter ends
  // the typing, so "lost" changes nothing.
  engine->input.Type("pé\b!\nlost");
  Step();
  EXPECT_THAT(values, ElementsAre("p", "pé", "p", "p!"));
  EXPECT_FALSE(engine->input.WantsText());
}

}  // namespace
}  // namespace dizerod
