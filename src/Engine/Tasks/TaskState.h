#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Tasks/Coroutine.h"
#include "Engine/Tasks/Pin.h"

// The machinery behind Task and CompletionSource.
namespace dizerod::detail {

// The outcome of a task, shared by whoever produces it and the one waiter.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  // Logs a failure that nobody took.
  ~TaskStateBase();

  // Resumes the waiter within the call.
  void Finish();
  void Cancel();
  void RethrowFailure();
  void ThrowIfAwaited() const;

  bool isDone = false;
  bool isCanceled = false;
  std::exception_ptr error;
  std::function<void()> continuation;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// Cancels a task that can no longer end. That waits for the next frame, since it is found out in
// destructors, where no waiter should resume.
void Abandon(std::shared_ptr<TaskStateBase> state);

// Knows every unfinished coroutine, and keeps alive the object that a member coroutine runs on.
class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  static int LiveCount() { return liveCount; }
  // For the end of the Engine: unwinds the coroutines that nothing will resume any more.
  static void DestroyAll();

  coro::suspend_never initial_suspend() noexcept { return {}; }

  auto final_suspend() noexcept {
    struct Awaiter : coro::suspend_always {
      PromiseBase* promise;
      void await_suspend(coro::coroutine_handle<> /*handle*/) noexcept { promise->Finish(); }
    };
    return Awaiter{{}, this};
  }

  void unhandled_exception() noexcept;

 protected:
  explicit PromiseBase(std::shared_ptr<TaskStateBase> state);
  ~PromiseBase();

  template <class Owner, class... Others>
  void Hold(Owner& owner, Others&... /*others*/) {
    if constexpr (requires { Pin(&owner.TaskOwner()); }) {
      pin = Pin(&owner.TaskOwner());
    } else if constexpr (requires { owner.weak_from_this(); }) {
      sharedOwner = owner.weak_from_this().lock();
    }
  }
  void Hold() {}

  std::shared_ptr<TaskStateBase> state;
  coro::coroutine_handle<> handle;

 private:
  void Finish() noexcept;

  static inline PromiseBase* newest = nullptr;
  static inline int liveCount = 0;
  PromiseBase* older = nullptr;
  PromiseBase* newer = nullptr;

  Pin pin;
  std::shared_ptr<const void> sharedOwner;
};

template <class T>
struct PromiseResult : PromiseBase {
  PromiseResult() : PromiseBase(std::make_shared<TaskState<T>>()) {}
  void return_value(T value) { static_cast<TaskState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
  PromiseResult() : PromiseBase(std::make_shared<TaskState<void>>()) {}
  void return_void() {}
};

}  // namespace dizerod::detail
