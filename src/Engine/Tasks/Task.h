#pragma once

#include <type_traits>
#include <vector>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TaskState.h"

namespace dizerod {

// Work that spans frames. A coroutine that returns a Task starts at once, runs up to its first real
// wait inside the call, and resumes its waiter within the call that ends it.
//
// A member coroutine keeps its object's memory alive until it ends, provided that the object is a
// Script, has a `TaskOwner()` (something Pinnable that it lives in), or derives from
// `std::enable_shared_from_this`. Nothing else is kept: take parameters by value, and never make a
// lambda with captures a coroutine.
//
// A task has one waiter; a second one fails. Without any it goes on all the same, and a failure is logged.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    template <class... Args>
    explicit promise_type(Args&... args) {
      this->Hold(args...);
    }

    Task get_return_object() {
      this->handle = coro::coroutine_handle<promise_type>::from_promise(*this);
      return Task(std::static_pointer_cast<detail::TaskState<T>>(this->state));
    }
  };

  // `return {};` is a task that is complete already.
  Task() { static_assert(std::is_void_v<T>); }
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;

  bool IsDone() const { return !state || state->isDone; }
  bool IsCanceled() const { return IsDone() && state && state->isCanceled; }

  // What a task that is done gave, or what it threw.
  T GetResult() {
    if (state) state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
  }

  // Lets the task go on unobserved.
  void Forget() { state.reset(); }

  auto operator co_await() {
    class Awaiter {
     public:
      explicit Awaiter(Task& task) : task(&task) {}
      Awaiter(const Awaiter&) = delete;
      ~Awaiter() {
        if (task->state) task->state->continuation = nullptr;
      }

      bool await_ready() const { return task->IsDone(); }
      void await_suspend(coro::coroutine_handle<> waiter) {
        task->state->continuation = [waiter]() mutable { waiter.resume(); };
      }
      T await_resume() { return task->GetResult(); }

     private:
      Task* task;
    };
    if (state) state->ThrowIfAwaited();
    return Awaiter(*this);
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

// Completes when all have, and fails as soon as one does; the others go on.
Task<> WhenAll(std::vector<Task<>> tasks);
Task<> WhenAll(Task<> first, Task<> second);

// Ends as the first of the two ends, after cancelling `race`, whose token both must be waiting with.
Task<> WhenAny(CancellationSource race, Task<> first, Task<> second);

// The coroutines that have started and not ended.
inline int LiveTaskCount() {
  return detail::PromiseBase::LiveCount();
}

}  // namespace dizerod
