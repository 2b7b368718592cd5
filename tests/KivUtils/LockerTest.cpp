/*
 * Checks who gets the lock, in what order, and what a cancelled waiter sees. Most tests queue
 * coroutines that take the lock, note their name and hold it for a moment, so the trace gives the
 * order of service and each frame passes the lock on by one turn.
 */
#include "KivUtils/Locker.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class LockerTest : public EngineTest {
 protected:
  Task<> Use(std::string name, CancellationToken token = {}, bool cancelImmediately = false) {
    // The unlocker lives until the coroutine ends, so the lock is held through the delay. Its 10
    // ms are shorter than a frame, so one step ends a turn.
    const Locker::Unlocker turn = co_await locker.Lock(token, cancelImmediately);
    trace.push_back(name);
    co_await Delay(10ms);
  }

  Locker locker;
  Strings trace;
};

TEST_F(LockerTest, ServesInOrderAndSkipsACancelledWaiterWhenItsTurnComes) {
  const CancellationSource source;
  Use("free lock ignores the token", CancellationToken::Canceled()).Forget();
  EXPECT_TRUE(Use("busy lock does not", CancellationToken::Canceled()).IsCanceled());
  Use("second").Forget();
  const Task<> patient = Use("cancelled", source.Token());
  const Task<> impatient = Use("cancelled", source.Token(), true);
  Use("last").Forget();

  source.Cancel();
  EXPECT_TRUE(impatient.IsCanceled());
  Step();
  EXPECT_FALSE(patient.IsDone());
  // "second" ends here, the patient waiter is refused at its turn, and "last" gets the lock in the
  // same frame.
  Step();
  EXPECT_TRUE(patient.IsCanceled());
  EXPECT_THAT(trace, ElementsAre("free lock ignores the token", "second", "last"));
  Step();
  EXPECT_FALSE(locker.IsLocked());
}

TEST_F(LockerTest, TheLastWaiterFindsTheLockFreeWhenItLearnsThatItWasCancelled) {
  const CancellationSource source;
  Locker::Unlocker held = locker.LockIfAvailable();
  const auto isLockedAfterRefusal = [](Locker* lock, CancellationToken token) -> Task<bool> {
    try {
      (void)co_await lock->Lock(token);
    } catch (const OperationCanceled&) {
    }
    co_return lock->IsLocked();
  };
  Task<bool> isLocked = isLockedAfterRefusal(&locker, source.Token());
  source.Cancel();
  held.Dispose();
  // No frame has run since Dispose, so the waiter was refused, and read the lock, within that
  // call.
  EXPECT_FALSE(isLocked.GetResult());
}

TEST_F(LockerTest, LockIfAvailableRefusesABusyLock) {
  Locker::Unlocker held = locker.LockIfAvailable(true);
  EXPECT_FALSE(locker.LockIfAvailable());
  EXPECT_THROW((void)locker.LockIfAvailable(true), OperationCanceled);
  EXPECT_TRUE(locker.IsLocked());
  held.Dispose();
  EXPECT_FALSE(locker.IsLocked());
}

TEST_F(LockerTest, CancelAllFailsTheWaitersAndMakesOldUnlockersInert) {
  Locker::Unlocker old = locker.LockIfAvailable();
  const Task<> waiter = Use("waiter");
  locker.CancelAll();
  EXPECT_TRUE(waiter.IsCanceled());

  const Locker::Unlocker current = locker.LockIfAvailable(true);
  // The lock now belongs to `current`, so a late Dispose from before CancelAll must not open it.
  old.Dispose();
  EXPECT_TRUE(locker.IsLocked());
}

}  // namespace
}  // namespace dizerod
