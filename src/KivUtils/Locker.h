#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Tasks/Task.h"

namespace dizerod {

// Mutual exclusion between tasks, first come first served. It is not re-entrant.
class Locker {
 public:
  // Releases the turn that it holds, if any. It may outlive the lock.
  using Unlocker = Undoer;

  Locker();
  Locker(const Locker&) = delete;
  Locker& operator=(const Locker&) = delete;

  bool IsLocked() const;

  // A free lock is granted whatever the token says. A waiter whose token is cancelled fails when its
  // turn comes, or with `cancelImmediately` at once.
  Task<Unlocker> Lock(const CancellationToken& token = {}, bool cancelImmediately = false);
  // A busy lock gives an empty Unlocker, or throws OperationCanceled.
  Unlocker LockIfAvailable(bool throwCancellationException = false);

  // Frees the lock, cancels every waiter and makes every Unlocker so far inert.
  void CancelAll();
  // Cancels every waiter.
  void Dispose();

 private:
  struct State;

  std::shared_ptr<State> state;
};

}  // namespace dizerod
