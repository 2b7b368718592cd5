/*
 * Hands a lock from task to task through a queue of completion sources. The state is shared with
 * the Unlockers, so it lives as long as the last of them, and each carries the version under which
 * it was granted. Resuming a waiter can run its code at once, so the fields are brought up to date
 * before a waiter is told anything.
 */
#include "KivUtils/Locker.h"

#include <deque>

#include "Engine/Tasks/CompletionSource.h"

namespace dizerod {

// Only the holder has an Unlocker and it cannot be copied, so the queue's order is all the tickets needed.
struct Locker::State : std::enable_shared_from_this<State> {
  struct LockPromise {
    CancellationToken token;
    CompletionSource<Unlocker> turn;
  };

  bool isLocked = false;
  std::uint64_t currentVersion = 0;
  std::deque<LockPromise> lockPromises;

  Unlocker Grant() {
    isLocked = true;
    return Unlocker([self = shared_from_this(), version = currentVersion] { self->Unlock(version); });
  }

  // A cancelled waiter resumes in here, and may queue again or reset the lock.
  void Unlock(std::uint64_t version) {
    // An Unlocker from before CancelAll has an older version and skips the loop. The check is
    // repeated because a resumed waiter may have reset the lock.
    while (version == currentVersion) {
      isLocked = !lockPromises.empty();
      if (!isLocked) return;
      const LockPromise next = std::move(lockPromises.front());
      lockPromises.pop_front();
      if (!next.token.IsCanceled()) return next.turn.TrySetResult(Grant());
      const bool isLast = lockPromises.empty();
      // With no one left, the lock is free before the cancelled waiter resumes, so it can take it
      // again at once. Otherwise it stays held, and a new request goes to the back of the queue.
      isLocked = !isLast;
      next.turn.TrySetCanceled();
      // The waiter may hold the lock by now, and another pass would take it away.
      if (isLast) return;
    }
  }
};

Locker::Locker() : state(std::make_shared<State>()) {}

bool Locker::IsLocked() const {
  return state->isLocked;
}

Task<Locker::Unlocker> Locker::Lock(const CancellationToken& token, bool cancelImmediately) {
  const CompletionSource<Unlocker> turn;
  if (!IsLocked()) {
    turn.TrySetResult(state->Grant());
  } else if (token.IsCanceled()) {
    turn.TrySetCanceled();
  } else {
    if (cancelImmediately) turn.CancelOn(token);
    state->lockPromises.push_back({token, turn});
  }
  return turn.GetTask();
}

Locker::Unlocker Locker::LockIfAvailable(bool throwCancellationException) {
  if (!IsLocked()) return state->Grant();
  if (throwCancellationException) throw OperationCanceled();
  return {};
}

void Locker::CancelAll() {
  state->isLocked = false;
  ++state->currentVersion;
  Dispose();
}

void Locker::Dispose() {
  // The queue is emptied before anyone resumes, so a waiter that queues again does not disturb
  // this loop.
  for (const State::LockPromise& waiter : std::exchange(state->lockPromises, {}))
    waiter.turn.TrySetCanceled();
}

}  // namespace dizerod
