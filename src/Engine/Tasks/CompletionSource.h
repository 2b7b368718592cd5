#pragma once

#include "Engine/Tasks/Task.h"

namespace dizerod {

// A task that is ended by hand. Copies share the one task, and the first outcome counts. When the
// last copy is dropped while it is pending, the task is cancelled at the start of the next frame.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(shared->state); }
  bool IsPending() const { return !shared->state->isDone; }

  template <class... Value>
  void TrySetResult(Value&&... value) const {
    if (!IsPending()) return;
    if constexpr (!std::is_void_v<T>) shared->state->value.emplace(std::forward<Value>(value)...);
    shared->Settle()->Finish();
  }

  void TrySetError(std::exception_ptr error) const {
    if (!IsPending()) return;
    shared->state->error = std::move(error);
    shared->Settle()->Finish();
  }

  void TrySetCanceled() const { shared->Settle()->Cancel(); }

  // While the task is pending, cancelling any token given here cancels it.
  void CancelOn(const CancellationToken& token) const {
    if (!IsPending() || !token.CanBeCanceled()) return;
    if (token.IsCanceled()) return TrySetCanceled();
    shared->registrations.push_back(token.Register([self = shared.get()] { self->Settle()->Cancel(); }));
  }

 private:
  struct Shared {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    std::vector<Undoer> registrations;

    ~Shared() {
      if (!state->isDone) detail::Abandon(std::move(state));
    }

    // Gives an owner of the state of its own, because the waiter may drop this source.
    std::shared_ptr<detail::TaskState<T>> Settle() {
      registrations.clear();
      return state;
    }
  };

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

// Passes a failure or cancellation of `task` on to `target`. A failure that comes too late is logged.
template <class T>
Task<> ForwardFailure(Task<> task, CompletionSource<T> target) {
  std::exception_ptr error;
  bool isCanceled = false;
  try {
    co_await task;
  } catch (const OperationCanceled&) {
    isCanceled = true;
  } catch (...) {
    if (!target.IsPending()) throw;
    error = std::current_exception();
  }
  // Out here, so that the target's waiter does not run inside a catch block.
  if (isCanceled) target.TrySetCanceled();
  if (error) target.TrySetError(error);
}

// Ends `target` as `task` ends.
Task<> ForwardOutcome(Task<> task, CompletionSource<> target);

}  // namespace dizerod
