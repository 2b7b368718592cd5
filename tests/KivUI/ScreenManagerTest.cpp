/*
 * Runs a screen manager on a bare engine and checks the order of screen events, the queue of
 * transitions, cancellation, results and updates. Screens are created under waitRoot and shown
 * under root. They note their events in the fixture's trace, and the checks read that trace and
 * the active children of root. Creation and transitions take several refreshes, so the helpers
 * step a fixed number of them before they return.
 */
#include "KivUI/Screens/ScreenManager.h"

#include <fmt/format.h>

#include "KivUI/Screens/UIScreenBehaviour.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

template <class Base>
struct Traced : Base {
  // Called once a screen has been created, so its building is not traced. The trace is held by
  // reference and must outlive the screen.
  void Trace(const std::string& name, Strings& trace) {
    note = [name, &trace](const char* what) { trace.push_back(name + "." + what); };
    const std::pair<IEvent*, const char*> events[] = {
        {&this->PresentEvent(), "present"},    {&this->FocusInEvent(), "in"},
        {&this->FocusOutEvent(), "out"},       {&this->DismissEvent(), "dismiss"},
        {&this->PostDismissEvent(), "gone"},   {&this->DrawScreenEvent(), "draw"},
        {&this->UpdateScreenEvent(), "update"}};
    for (const auto& event : events) event.first->AddListener([this, what = event.second] { note(what); });
  }
  void OnFinalize() override { note("finish"); }

  // A function that does nothing, as calling an empty one would throw when a screen that was not
  // traced is finalized.
  std::function<void(const char*)> note = [](const char*) {};
};

struct Full : Traced<UIFullScreen<int>> {};
struct Popup : Traced<UIPopupScreen<int>> {};
struct Hollow : UIFullScreen<> {};
struct Failing : UIFullScreen<> {
  Task<> OnInitialize(CancellationToken /*token*/) override { throw Error("no content"); }
};

struct Overlay : UIScreenOverlay {
  Task<> Initialize(CancellationToken token) override { return WaitFor(FramePoint::EndOfFrame, token); }
};

class ScreenManagerTest : public EngineTest {
 protected:
  ScreenManagerTest() {
    engine->catalog.Register<Full>([](Node& node) { node.Add<Full>(); });
    engine->catalog.Register<Popup>([](Node& node) { node.Add<Popup>(); });
    engine->catalog.Register<Failing>([](Node& node) { node.Add<Failing>(); });
    // Adds no part to the node, so that creating a Hollow fails on the missing type.
    engine->catalog.Register<Hollow>([](Node& /*node*/) {});
    engine->catalog.Register<Overlay>([](Node& node) { node.Add<Overlay>(); });
    UseStack(true);
  }
  // Runs while root and trace still exist, because screens write their "finish" to the trace as
  // they go.
  ~ScreenManagerTest() override { manager->RemoveAllScreensFromAllRoots(); }

  void UseStack(bool hasOverlay) {
    if (manager) manager->RemoveAllScreensFromAllRoots();
    manager = std::make_shared<ScreenManager>(
        root, waitRoot, hasOverlay ? std::optional(Template<UIScreenOverlay>{"Overlay"}) : std::nullopt);
  }

  template <class T>
  T& Create(const std::string& name) {
    Task<Ref<T>> creation = manager->CreateScreen<T>();
    // Built in one refresh, handed over in the next.
    Step(2);
    T& screen = *creation.GetResult();
    screen.Trace(name, trace);
    screen.GetNode().name = name;
    return screen;
  }

  // A capital letter is a full screen, a small one a popup.
  UIScreen& Create(char name) {
    if (std::isupper(name)) return Create<Full>({name});
    return Create<Popup>({name});
  }

  // A popup over an overlay captures what lies below it a refresh after it is added, and is set up in the
  // refresh after that.
  void Push(const std::string& names) {
    for (const char name : names) {
      manager->AddTopScreen(Create(name)).Forget();
      Step(3);
    }
    trace.clear();
  }

  // Searches root alone, so the screen must have been added already; one still under waitRoot is
  // not found.
  UIScreen& Named(char name) const { return *root.Find({&name, 1})->Get<UIScreen>(); }
  std::string Take() { return fmt::format("{}", fmt::join(std::exchange(trace, {}), " ")); }

  // Lists the active children in order, with # for the overlay: "#b" is popup b directly above the
  // overlay.
  std::string Shown() const {
    std::string names;
    for (const auto& child : root.Children()) {
      if (child->IsActive()) names += child->name == "Overlay" ? "#" : child->name;
    }
    return names;
  }

  Node& root = Root().AddChild();
  Node& waitRoot = Root().AddChild();
  std::shared_ptr<ScreenManager> manager;
  Strings trace;
};

TEST_F(ScreenManagerTest, EachTransitionDeliversItsEventsInOrder) {
  enum Operation { Add, Change, RemoveTop, Remove, RemoveUntil, Sweep };
  constexpr bool kDefault = false;
  constexpr bool kOverlay = true;
  // Without an overlay a popup leaves the screen below in focus: adding s over A sends A nothing,
  // and both are shown. With one, A gets "out" and is hidden. Adding S over "Ab" therefore sends
  // "out" to b and A in the first case, but to b alone in the second. The "finish" of a removed
  // screen comes after the other events, and a sweep sends just "dismiss" and "finish".
  const struct {
    bool hasOverlay;
    const char* stack;
    Operation operation;
    char screen;
    const char* events;
    const char* shown;
  } cases[] = {
      {kDefault, "Ab", Add, 'S', "b.out A.out S.draw S.update S.present S.in", "S"},
      {kDefault, "A", Add, 's', "s.draw s.update s.present s.in", "As"},
      {kDefault, "Abp", Change, 'S',
       "b.out A.out S.draw S.update p.out p.dismiss p.gone S.present S.in p.finish", "S"},
      {kDefault, "", Change, 'S', "S.draw S.update S.present S.in", "S"},
      {kDefault, "ZAbT", RemoveTop, 0, "T.out T.dismiss T.gone b.in b.update A.in A.update T.finish", "Ab"},
      {kDefault, "Ab", RemoveTop, 0, "b.out b.dismiss b.gone A.update b.finish", "A"},
      {kDefault, "ABC", Remove, 'B', "B.dismiss B.gone B.finish", "C"},
      {kDefault, "ABc", RemoveUntil, 'A',
       "c.out c.dismiss c.gone B.out B.dismiss B.gone A.in A.update c.finish B.finish", "A"},
      {kDefault, "Ab", Sweep, 0, "A.dismiss b.dismiss A.finish b.finish", ""},
      {kOverlay, "A", Add, 's', "A.out s.draw s.update s.update s.present s.in", "#s"},
      {kOverlay, "Ab", Add, 'S', "b.out S.draw S.update S.update S.present S.in", "S"},
      {kOverlay, "Ab", Change, 'S', "S.draw S.update S.update b.out b.dismiss b.gone S.present S.in b.finish",
       "S"},
      {kOverlay, "AB", Change, 's', "s.draw s.update s.update B.out B.dismiss B.gone s.present s.in B.finish",
       "#s"},
      {kOverlay, "Abc", RemoveTop, 0, "c.out c.dismiss c.gone b.in b.update c.finish", "#b"},
      {kOverlay, "AbC", Remove, 'b', "b.dismiss b.gone b.finish", "C"},
      {kOverlay, "AbCd", RemoveUntil, 'b',
       "d.out d.dismiss d.gone C.out C.dismiss C.gone b.in b.update d.finish C.finish", "#b"},
      {kOverlay, "AB", RemoveUntil, 'B', "", "B"},
      {kOverlay, "Ab", Sweep, 0, "A.dismiss b.dismiss A.finish b.finish", ""},
  };
  for (const auto& row : cases) {
    UseStack(row.hasOverlay);
    Push(row.stack);
    switch (row.operation) {
      case Add:
        manager->AddTopScreen(Create(row.screen)).Forget();
        break;
      case Change:
        manager->ChangeScreen(Create(row.screen)).Forget();
        break;
      case RemoveTop:
        manager->RemoveTopScreen().Forget();
        break;
      case Remove:
        manager->RemoveScreen(Named(row.screen)).Forget();
        break;
      case RemoveUntil:
        manager->RemoveUntilScreen(Named(row.screen)).Forget();
        break;
      case Sweep:
        manager->RemoveAllScreensFromAllRoots();
        break;
    }
    Step(3);
    EXPECT_EQ(Take(), row.events) << "row " << &row - cases;
    EXPECT_EQ(Shown(), row.shown) << "row " << &row - cases;
  }
}

TEST_F(ScreenManagerTest, TransitionsWaitForEachOtherAndRespectADisabledRemoval) {
  UIScreen& slow = Create('A');
  UIScreen& second = Create('B');
  slow.PresentEvent().AddTaskListener([] { return Delay(1s); });
  UIScreen::RemoveFromTopRestorer stay = second.DisableRemoveFromTop();
  // The three requests queue up in one frame. A's present event takes a second, so B appears after
  // it; the removal comes up while it is disabled for B and is dropped, not kept for later.
  manager->AddTopScreen(slow).Forget();
  manager->AddTopScreen(second).Forget();
  manager->RemoveTopScreen().Forget();

  StepSeconds(0.9f);
  EXPECT_EQ(Shown(), "A");
  StepSeconds(0.2f);
  EXPECT_EQ(Shown(), "B");
  stay.Dispose();
  // A new request is needed after the restorer is disposed; with nothing queued, it acts at once.
  manager->RemoveTopScreen().Forget();
  EXPECT_EQ(Shown(), "A");
}

TEST_F(ScreenManagerTest, ASweepDuringAnyTransitionFinishesEachScreenOnceAndLeavesNothing) {
  const int nodes = Node::LiveCount();
  // The outgoing B reaches the first two events and the incoming s the last two, so each round
  // slows a different stage of the change.
  for (const auto slowEvent : {&UIScreen::FocusOutEvent, &UIScreen::DismissEvent, &UIScreen::PresentEvent,
                               &UIScreen::FocusInEvent}) {
    Push("AB");
    UIScreen& incoming = Create('s');
    UIScreen& queued = Create('Q');
    for (UIScreen* screen : {&Named('B'), &incoming})
      (screen->*slowEvent)().AddTaskListener([] { return Delay(100ms); });
    const Task<> running = manager->ChangeScreen(incoming);
    const Task<> waiting = manager->AddTopScreen(queued);
    Step();

    manager->RemoveAllScreensFromAllRoots();
    EXPECT_TRUE(running.IsCanceled() && waiting.IsCanceled());
    // Outlasts the 100 ms delays, so that work which survived the sweep could resume and show up
    // as a second finish, a node or a task.
    StepSeconds(0.5f);
    for (const char* finish : {"A.finish", "B.finish", "s.finish", "Q.finish"})
      EXPECT_THAT(trace, testing::Contains(finish).Times(1));
    // Includes Q, which was still queued and had not been added to the stack.
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_EQ(LiveTaskCount(), 0);
  }
}

TEST_F(ScreenManagerTest, AFailedCreationReleasesItsInstance) {
  auto hollow = manager->CreateScreen<Hollow>();
  auto failing = manager->CreateScreen<Failing>();
  Step(2);
  EXPECT_EQ(ErrorOf([&] { hollow.GetResult(); }), "There is no ScriptPart 'Hollow' on SceneNode");
  EXPECT_EQ(ErrorOf([&] { failing.GetResult(); }), "no content");
  // A failed instance must not stay behind where it was made.
  EXPECT_EQ(waitRoot.ChildCount(), 0);
  EXPECT_THAT(ErrorOf([&] { manager->GetScreen<Full>(); }),
              testing::StartsWith("There is no screen with type dizerod::"));
}

// So that building a screen and setting it up and laying it out do not add up in one refresh, however many
// frames each refresh steps.
TEST_F(ScreenManagerTest, AScreenArrivesInTheRefreshAfterItsBuildingOrIsReleasedIfCancelledMeanwhile) {
  for (const bool isCancelled : {false, true}) {
    SCOPED_TRACE(isCancelled);
    CancellationSource source;
    Task<Ref<Full>> creation = manager->CreateScreen<Full>(source.Token());
    // The three frames of one refresh, of which only the last is shown.
    for (const bool isShown : {false, false, true}) engine->Step(1.0f / 60, isShown);
    // Built but not yet handed over: in this gap the token can still cancel the creation. The next
    // step either completes it or releases the node.
    EXPECT_EQ(waitRoot.ChildCount(), 1);
    EXPECT_FALSE(creation.IsDone());
    if (isCancelled) source.Cancel();
    Step();
    EXPECT_EQ(creation.IsCanceled(), isCancelled);
    EXPECT_EQ(creation.IsDone() && !creation.IsCanceled(), !isCancelled);
    EXPECT_EQ(waitRoot.ChildCount(), isCancelled ? 0 : 1);
    // A screen that is not added to the stack stays under waitRoot until it is discarded.
    if (!isCancelled) manager->DiscardScreen(*creation.GetResult());
    Step();
    EXPECT_EQ(waitRoot.ChildCount(), 0);
  }
}

TEST_F(ScreenManagerTest, AScreenAnswersOnceDismissedOrElseCancels) {
  Push("AbC");
  auto& answering = static_cast<Full&>(Named('C'));
  Task<int> answer = answering.WaitResult({});
  const Task<int> silence = static_cast<Popup&>(Named('b')).WaitResult({});
  answering.SetResult(7);
  // The result is stored, but withheld until the screen is dismissed.
  EXPECT_FALSE(answer.IsDone());

  // C is a Full too, yet the search starts below it and stops at A, so C and b are dismissed. C
  // has a result and answers 7; b has none, so its wait is cancelled.
  manager->RemoveUntilScreen<Full>().Forget();
  EXPECT_EQ(answer.GetResult(), 7);
  EXPECT_TRUE(silence.IsCanceled());
  // A wait begun after the dismissal gets no second answer.
  EXPECT_TRUE(answering.WaitResult({}).IsCanceled());
}

struct Widget : UIScreenBehaviour {
  explicit Widget(IEvent& watched) : watched(&watched) {}
  void Initialize() override { AddEventToUpdateUI(*watched); }
  Task<> UpdateUI(CancellationToken /*token*/) override {
    ++updates;
    return {};
  }

  IEvent* watched;
  int updates = 0;
};

TEST_F(ScreenManagerTest, UpdatesOfOneFrameCoalesceAndAWidgetRefreshesOnlyForItsEvent) {
  Push("A");
  Event changed;
  const auto& widget = Named('A').GetNode().AddChild().Add<Widget>(changed);
  Step();
  Take();

  changed.Call();
  changed.Call();
  Named('A').UpdateScreen();
  Step(2);
  // Two event calls and a direct request within one frame make a single update.
  EXPECT_EQ(Take(), "A.update");
  Named('A').UpdateScreen();
  Step();
  // One update on arrival and one for the two calls together; the plain UpdateScreen reaches the
  // screen but not the widget.
  EXPECT_EQ(widget.updates, 2);

  Push("B");
  changed.Call();
  Step();
  // A is covered by B and does not update. Once B goes, the widget stands at 3: the call made
  // meanwhile is neither lost nor doubled.
  EXPECT_EQ(Take(), "");
  manager->RemoveTopScreen().Forget();
  EXPECT_EQ(widget.updates, 3);

  // Outside a screen the widget reports an error among the engine's errors rather than throwing to
  // the caller.
  Root().AddChild({.name = "stray"}).Add<Widget>(changed);
  EXPECT_THAT(TakeErrors(), ElementsAre("Widget 'stray' is not inside a screen"));
}

}  // namespace
}  // namespace dizerod
