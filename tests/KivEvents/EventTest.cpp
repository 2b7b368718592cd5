/*
 * Checks an event's listeners, firings and waits. Listeners note their names in the fixture's
 * trace, which shows both their order and which of them did not run, and stepped frames let
 * delayed ones finish.
 */
#include "KivEvents/Event.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class EventTest : public EngineTest {
 protected:
  IEvent::Callback Note(std::string name) {
    return [this, name = std::move(name)] { trace.push_back(name); };
  }

  Event event;
  Strings trace;
};

TEST_F(EventTest, BothKindsOfListenerShareOneOrderAndOnlyTaskListenersAreAwaited) {
  event.AddListener(Note("plain"));
  event.AddTaskListener([this] {
    trace.push_back("task");
    return Delay(100ms);
  });
  event.AddTaskVoidListener([this](const CancellationToken& /*token*/) {
    trace.push_back("void");
    return Delay(1h);
  });
  EXPECT_EQ(event.AddListener(Note("last")).Token(), 4U);

  const Task<> firing = event.CallAsync();
  EXPECT_THAT(trace, ElementsAre("plain", "task", "void", "last"));
  // 100 ms are six frames of 1/60 s: after five the firing still waits for the task, after the
  // sixth it is done, although the one-hour listener is not.
  Step(5);
  EXPECT_FALSE(firing.IsDone());
  Step();
  EXPECT_TRUE(firing.IsDone());
}

TEST_F(EventTest, AFiringWorksOnASnapshot) {
  EventStopListener later;
  EventStopListener first = event.AddListener([&] {
    later.Dispose();
    event.AddListener(Note("added"));
  });
  later = event.AddListener(Note("removed"));

  // During this call the first listener removes one listener and adds another, yet both changes
  // show only in the next call.
  event.Call();
  first.Dispose();
  first.Dispose();
  event.Call();
  EXPECT_THAT(trace, ElementsAre("removed", "added"));
}

TEST_F(EventTest, ACancelledFiringIsCountedAndADisabledOneIsNot) {
  event.AddListener(Note("ran"));
  event.Call(CancellationToken::Canceled());
  event.isEnabled = false;
  event.Call();
  event.IncrementInvokeCount();
  // One for the call with a cancelled token and one for the increment, which counts even while the
  // event is disabled.
  EXPECT_EQ(event.InvokeCount(), 2);
  EXPECT_TRUE(trace.empty());
}

TEST_F(EventTest, AThrowingListenerEndsItsFiring) {
  event.AddListener([] { throw Error("broken"); });
  event.AddListener(Note("after"));

  event.Call();
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  // Call puts the error among the engine's errors, while CallAsync hands it to the caller.
  EXPECT_EQ(ErrorOf([this] { event.CallAsync().Forget(); }), "broken");
  EXPECT_TRUE(trace.empty());
}

TEST_F(EventTest, AWaitEndsWithTheFiringItsTokenOrItsEvent) {
  const CancellationSource source;
  auto doomed = std::make_unique<Event>();
  const Task<> fired = event.Wait({});
  const Task<> canceled = event.Wait(source.Token());
  const Task<> orphaned = doomed->Wait({});

  source.Cancel();
  doomed.reset();
  Step();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_TRUE(orphaned.IsCanceled());
  EXPECT_FALSE(fired.IsDone());
  event.Call();
  EXPECT_TRUE(fired.IsDone() && !fired.IsCanceled());
  EXPECT_EQ(LiveTaskCount(), 0);
}

}  // namespace
}  // namespace dizerod
