/*
 * Checks coroutine tasks: when they start and resume, how results, failures and cancellations
 * travel through waits and combinations, and what a waiting task keeps alive. The tests wrap a
 * Delay or a CompletionSource in a small coroutine, move time on with Step, and read the outcome
 * from the task or from the logged errors. The counts of live tasks and nodes show that nothing
 * stays behind.
 */
#include "Engine/Tasks/CompletionSource.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;

Task<int> Doubled(Task<int> number, Strings* trace) {
  trace->push_back("started");
  const int value = co_await number;
  trace->push_back("resumed");
  co_return value * 2;
}

// A cancelled wait never gets to the throw, which is why messages that must not appear are called
// "never".
Task<> FailAfter(Task<> wait, std::string message) {
  co_await wait;
  throw Error("{}", message);
}

TEST_F(TaskTest, StartsEagerlyAndResumesWithinTheCallThatEndsItsWait) {
  Strings trace;
  const CompletionSource<int> source;
  Task<int> task = Doubled(source.GetTask(), &trace);
  EXPECT_THAT(trace, ElementsAre("started"));

  source.TrySetResult(21);
  // The first result stands: 21 doubled is 42, and the 5 is ignored.
  source.TrySetResult(5);
  EXPECT_THAT(trace, ElementsAre("started", "resumed"));
  EXPECT_EQ(task.GetResult(), 42);
  // `task` still holds its result, but a finished task no longer counts as live.
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(TaskTest, AForgottenTaskLogsAFailureButNotACancellation) {
  const CancellationSource source;
  FailAfter(Delay(10ms), "broken").Forget();
  FailAfter(Delay(10ms, source.Token()), "never").Forget();
  source.Cancel();
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, ALinkedTokenFollowsEitherParentEvenAfterItsSourceIsGone) {
  const CancellationSource parent;
  // The linked source is a temporary and gone after this statement; its token must still follow
  // the parent.
  const CancellationToken linked = CancellationSource({}, parent.Token()).Token();
  int calls = 0;
  const Undoer kept = linked.Register([&calls] { ++calls; });
  // Disposed at once, so its 100 is never added. The kept callback runs once although the parent
  // is cancelled twice.
  linked.Register([&calls] { calls += 100; }).Dispose();

  parent.Cancel();
  parent.Cancel();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(CancellationSource(parent.Token()).Token().IsCanceled());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndFailsWithTheFirstFailure) {
  const Task<> both = WhenAll(Delay(100ms), Delay(250ms));
  // "First" is meant in time and not in the order of the arguments: the second argument fails at
  // 100 ms.
  Task<> failing = WhenAll(FailAfter(Delay(200ms), "second"), FailAfter(Delay(100ms), "first"));
  // A step is about a sixtieth of a second: 6 steps reach 100 ms, 14 stay short of 250 ms and the
  // 15th reaches it. The failure at 200 ms comes after the outcome was settled, so it goes to the
  // log.
  Step(6);
  EXPECT_EQ(ErrorOf([&] { failing.GetResult(); }), "first");
  Step(8);
  EXPECT_FALSE(both.IsDone());
  Step();
  EXPECT_TRUE(both.IsDone());
  EXPECT_THAT(TakeErrors(), ElementsAre("second"));
}

TEST_F(TaskTest, WhenAnyEndsItsLoser) {
  const CancellationSource race;
  // The short delay wins within one step. The hour-long one can only vanish from the live tasks
  // because `race` cancels it, while the combined task itself counts as done and not cancelled.
  const Task<> any = WhenAny(race, FailAfter(Delay(1h, race.Token()), "never"), Delay(10ms, race.Token()));
  Step();
  EXPECT_TRUE(any.IsDone() && !any.IsCanceled());
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(TaskTest, AWaitThatCanNoLongerEndIsCancelled) {
  // The source is gone after this statement, so nobody is left who could set a result.
  const Task<> task = FailAfter(CompletionSource<>().GetTask(), "never");
  Step();
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, ASecondWaiterFailsAndTheFirstStillResumes) {
  Strings trace;
  const CompletionSource<int> source;
  Task<int> first = Doubled(source.GetTask(), &trace);
  // The error of this second wait is kept in the task and comes out at GetResult, not here.
  Task<int> second = Doubled(source.GetTask(), &trace);
  source.TrySetResult(1);
  ASSERT_TRUE(first.IsDone());
  EXPECT_EQ(first.GetResult(), 2);
  EXPECT_EQ(ErrorOf([&] { second.GetResult(); }), "A task can have only one waiter");
}

TEST_F(TaskTest, EachTokenGivenToASourceCancelsIt) {
  for (const int cancelled : {0, 1}) {
    const CompletionSource<> source;
    const CancellationSource tokens[2]{CancellationSource(), CancellationSource()};
    for (const CancellationSource& each : tokens) source.CancelOn(each.Token());
    tokens[cancelled].Cancel();
    EXPECT_FALSE(source.IsPending()) << cancelled;
  }
}

TEST_F(TaskTest, AFailingConditionOrTweenCallbackDoesNotStopTheFrame) {
  Task<> wait = WaitWhile([]() -> bool { throw Error("condition"); });
  Scheduler::Current().Poll(FramePoint::Update, []() -> bool { throw Error("poll"); });
  Tween::Scale(Root().AddChild(), {}, {}, {.duration = 0.01f}).OnComplete([] { throw Error("tween"); });
  const Task<> later = WaitFor(FramePoint::EndOfFrame);
  Step(2);
  EXPECT_TRUE(later.IsDone());
  EXPECT_EQ(ErrorOf([&] { wait.GetResult(); }), "condition");
  // "condition" went to the reader of its task and so isn't in the log; the other two have no task
  // to carry them.
  EXPECT_THAT(TakeErrors(), ElementsAre("poll", "tween"));
}

TEST_F(TaskTest, ALongFrameCountsAsFiftyMilliseconds) {
  const Task<> delay = Delay(60ms);
  // Five seconds count as 50 ms, short of 60; the ordinary step after it makes up the rest.
  engine->Step(5);
  EXPECT_FALSE(delay.IsDone());
  Step();
  EXPECT_TRUE(delay.IsDone());
}

// Reads its sibling and its ancestor after a wait, as a button's click reads its popup.
struct Reader : Script {
  Node* sibling = nullptr;
  Node* screen = nullptr;

  Task<std::string> ReadAfter(Task<> wait) const {
    co_await wait;
    co_return GetNode().name + sibling->name + screen->name;
  }
};

TEST_F(TaskTest, ATaskOutlivesItsDestroyedNodeSafelyAndThenFreesIt) {
  const int nodesBefore = Node::LiveCount();
  Node& screen = Root().AddChild({.name = "screen"});
  Node& cell = screen.AddChild();
  auto& reader = cell.AddChild({.name = "reader "}).Add<Reader>();
  reader.sibling = &cell.AddChild({.name = "sibling "});
  reader.screen = &screen;
  // The task reaches the script, its sibling and the screen through plain pointers. All are
  // destroyed while it waits, the cell first and the screen a step later, and their memory has to
  // last until it has read the names.
  Task<std::string> read = reader.ReadAfter(Delay(100ms));

  cell.Destroy();
  Step();
  screen.Destroy();
  Step(5);
  EXPECT_EQ(read.GetResult(), "reader sibling screen");
  EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

struct Flow : std::enable_shared_from_this<Flow> {
  std::string name = "a name too long to be kept inline";

  Task<std::string> NameLater() {
    co_await Delay(10ms);
    co_return name;
  }
};

TEST_F(TaskTest, ATaskKeepsItsSharedObject) {
  // The caller's shared pointer ends with this statement, so only the waiting task can keep the
  // object.
  Task<std::string> name = std::make_shared<Flow>()->NameLater();
  Step();
  EXPECT_EQ(name.GetResult(), Flow().name);
}

TEST_F(TaskTest, TheEnginesEndUnwindsEveryTaskAndFreesEveryNode) {
  struct Stuck : Script {
    CompletionSource<> never;
    Task<> Wait() { co_await never.GetTask(); }
  };
  // The script owns the source that its own task waits for, so this wait can't end by itself. The
  // engine's end must break it up.
  Root().AddChild().Add<Stuck>().Wait().Forget();
  FailAfter(Delay(1h), "never").Forget();

  engine.reset();
  EXPECT_EQ(LiveTaskCount(), 0);
  EXPECT_EQ(Node::LiveCount(), 0);
}

}  // namespace
}  // namespace dizerod
