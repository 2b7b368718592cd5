/*
 * Checks the life of nodes and their scripts: the order of a frame, the callbacks around creation,
 * activation and destruction, the moment when memory is freed, and placement on the screen.
 * Witness scripts write their node's name and the callback into one trace shared through the
 * fixture, so the order across several nodes can be read from a single list. Take empties that
 * list between the phases of a test.
 */
#include "Engine/Graphics/Graphic.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down every callback that it gets.
struct Witness : Script, IPointerListener, IContactListener {
  explicit Witness(Strings& trace) : trace(&trace) {}

  // Notes whether the builder had already set `wired`, which shows if the callbacks waited for it.
  void OnCreate() override { Note(wired ? "create" : "create unwired"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override { Note("update"); }
  void OnAnimate(float /*deltaTime*/) override { Note("animate"); }
  void OnLateUpdate() override { Note("late update"); }
  void OnLayout() override { Note("layout"); }
  void OnDraw(Canvas& /*canvas*/) override { Note("draw"); }
  void OnPointerDown(const PointerEvent& /*event*/) override { Note("pointer"); }
  void OnContactEnter(Sensor& /*other*/) override { Note("contact"); }
  void Note(const std::string& callback) const { trace->push_back(GetNode().name + callback); }

  Strings* trace;
  Node* wired = nullptr;
};

class SceneTest : public EngineTest {
 protected:
  Strings Take() { return std::exchange(trace, {}); }

  Node& BuildPair(bool isActive) {
    // The two scripts point at each other, which can only be arranged once both exist, hence
    // inside the builder.
    return Root().BuildChild({.name = "parent ", .active = isActive}, [this](Node& parent) {
      auto& outer = parent.Add<Witness>(trace);
      auto& inner = parent.AddChild({.name = "child "}).Add<Witness>(trace);
      outer.wired = &inner.GetNode();
      inner.wired = &parent;
    });
  }

  // The witnesses write to `trace`, which as a member of the derived class goes before the base's
  // engine. Ending the engine here lets their last callbacks still find it.
  void TearDown() override { engine.reset(); }

  Strings trace;
};

Task<> NoteAfter(Task<> wait, std::string note, Strings* trace) {
  co_await wait;
  trace->push_back(note);
}

TEST_F(SceneTest, AFrameGoesThroughItsPointsInOrder) {
  Node& node = Root().AddChild({.size = {100, 100}});
  node.Add<Graphic>().receivesTouches = true;
  node.Add<Sensor>(Sensor::Settings{.radius = 10});
  node.Add<Witness>(trace);
  Root().AddChild().Add<Sensor>(Sensor::Settings{.radius = 10});
  // These waits are started in another order than the one expected below, so the trace shows the
  // order of the frame and not that of the calls.
  NoteAfter(WaitFor(FramePoint::EndOfFrame), "end of frame", &trace).Forget();
  NoteAfter(WaitFor(FramePoint::EndOfUpdate), "end of update", &trace).Forget();
  NoteAfter(Delay(0ms), "delay", &trace).Forget();
  NoteAfter(WaitFor(FramePoint::Beginning), "beginning", &trace).Forget();
  Tween(node, {}, [](float) {}).OnComplete([this] { trace.push_back("tween"); });
  // Drops the creation and enabling that adding the Witness noted.
  Take();

  Press({});
  EXPECT_THAT(trace, ElementsAre("beginning", "pointer", "contact", "update", "delay", "tween", "animate",
                                 "end of update", "late update", "layout", "draw", "end of frame"));
}

TEST_F(SceneTest, ATemplateIsWiredBeforeItsCallbacksAndCreatedOnceWhenFirstActive) {
  BuildPair(true).Destroy();
  EXPECT_THAT(Take(), ElementsAre("parent create", "parent enable", "child create", "child enable",
                                  "parent disable", "parent destroy", "child disable", "child destroy"));

  // Destroyed before it was ever active, this pair gets no callback at all, not even a destroy.
  BuildPair(false).Destroy();
  Node& late = BuildPair(false);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  late.SetActive(true);
  late.SetActive(false);
  EXPECT_THAT(Take(), testing::Contains("child create"));
  // A second activation enables again but doesn't create again.
  late.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("parent enable", "child enable"));
}

TEST_F(SceneTest, TweensAndDelaysGoOnWhileTheirNodeIsInactiveButCallbacksDoNot) {
  Node& node = BuildPair(true);
  const Tween tween = Tween::Scale(node, {0, 0}, {2, 2}, {.duration = 0.1f});
  // Tied to the node's destruction; deactivating the node doesn't cancel it.
  const Task<> delay = Delay(100ms, node.DestroyToken());
  node.SetActive(false);
  Take();

  StepSeconds(0.12f);
  EXPECT_EQ(node.scale, Vec2(2, 2));
  EXPECT_TRUE(delay.IsDone());
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, ADestroyedNodeIsDeadAtOnceAndFreedWhenNothingRefersToIt) {
  const int before = Node::LiveCount();
  Node& parent = BuildPair(true);
  // The Ref keeps the destroyed node readable, while the WeakRef gives null as soon as the node is
  // dead.
  Ref<Node> child = *parent.Find("child ");
  const WeakRef<Node> weak = *child;
  // Neither this hour nor the nine seconds below can run out here, so only the destruction can end
  // them.
  const Task<> delay = Delay(1h, child->DestroyToken());
  const Tween tween = Tween::Scale(*child, {}, {}, {.duration = 9});

  parent.Destroy();
  Take();
  EXPECT_TRUE(delay.IsCanceled());
  EXPECT_FALSE(tween.IsActive() || child.IsAlive() || weak.Get());
  Step();
  EXPECT_THAT(trace, IsEmpty());
  // A child that is still referred to keeps its parent readable too.
  EXPECT_EQ(child->Parent()->name, "parent ");

  child = nullptr;
  Step();
  EXPECT_EQ(Node::LiveCount(), before);
}

TEST_F(SceneTest, AParentThatRefersToAChildDestroyedEarlierIsFreedWithIt) {
  struct Holder : Script {
    Ref<Node> child;
  };
  const int before = Node::LiveCount();
  Node& parent = Root().AddChild();
  Node& child = parent.AddChild();
  // The parent now refers to its child, and a child keeps its parent reachable, as the test above
  // shows. Such a ring must not keep both in memory.
  parent.Add<Holder>().child = child;
  child.Destroy();
  parent.Destroy();
  Step();
  EXPECT_EQ(Node::LiveCount(), before);
}

TEST_F(SceneTest, AnchorsFollowTheScreenAndReparentingKeepsThePlace) {
  Node& panel = Root().AddChild(Placement::Fill("", {.left = 100, .top = 20}));
  Node& badge = panel.AddChild({.anchor = Anchors::TopLeft, .position = {10, -10}, .size = {50, 40}});
  // 2400 x 1080 becomes a logical 1920 x 864 around the origin, so the panel's top left corner is
  // at (-860, 412). The badge's corner lies 10 right and 10 down from it, at (-850, 402).
  engine->Resize({2400, 1080});
  const Rect place{{-850, 362}, {-800, 402}};
  EXPECT_EQ(badge.WorldRect(), place);

  badge.SetParentKeepingWorldPosition(Root().AddChild({.position = {300, 300}, .size = {10, 10}}));
  EXPECT_EQ(badge.WorldRect(), place);
}

TEST_F(SceneTest, TheLogicalScreenStaysBetweenSixteenAndTwentyToNine) {
  // The width is always 1920 and the height follows the output within 864 to 1080. 844 x 390 gives
  // 887, 4:3 would need 1440 and stops at 1080, and 3440 x 1000 would give 558 and is raised to
  // 864.
  for (const auto& [output, height] :
       {std::pair{Vec2{1280, 720}, 1080}, {{1024, 768}, 1080}, {{844, 390}, 887}, {{3440, 1000}, 864}}) {
    engine->Resize(output);
    EXPECT_EQ(Root().Size(), Vec2(1920, height));
  }
}

}  // namespace
}  // namespace dizerod
