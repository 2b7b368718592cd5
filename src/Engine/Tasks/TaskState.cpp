/*
 * Settles task outcomes and manages the life of coroutine frames. A coroutine that ends leaves its
 * result or error in the shared state, then PromiseBase::Finish destroys the frame and resumes the
 * waiter through that state. Unfinished promises form a linked list, so that DestroyAll can reach
 * them.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod::detail {

TaskStateBase::~TaskStateBase() {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  } catch (...) {
    Log::Error("A task failed with an unknown error");
  }
}

void TaskStateBase::Finish() {
  isDone = true;
  // Cleared before the call, since the resumed waiter may await again or let go of this state.
  if (const auto resume = std::exchange(continuation, nullptr)) resume();
}

void TaskStateBase::Cancel() {
  if (isDone) return;
  isCanceled = true;
  Finish();
}

void TaskStateBase::RethrowFailure() {
  if (isCanceled) throw OperationCanceled();
  // Taking the error out marks it as observed; the destructor logs what is still there.
  if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void TaskStateBase::ThrowIfAwaited() const {
  if (continuation) throw Error("A task can have only one waiter");
}

void Abandon(std::shared_ptr<TaskStateBase> state) {
  if (!Scheduler::Exists()) return state->Cancel();
  Scheduler::Current().Post([state = std::move(state)] { state->Cancel(); });
}

PromiseBase::PromiseBase(std::shared_ptr<TaskStateBase> state)
    : state(std::move(state)), older(std::exchange(newest, this)) {
  if (older) older->newer = this;
  ++liveCount;
}

PromiseBase::~PromiseBase() {
  (newer ? newer->older : newest) = older;
  if (older) older->newer = newer;
  --liveCount;
}

// Each destroy runs the promise's destructor, which unlinks it and moves `newest` on.
void PromiseBase::DestroyAll() {
  while (newest) newest->handle.destroy();
}

void PromiseBase::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const OperationCanceled&) {
    state->isCanceled = true;
  } catch (...) {
    state->error = std::current_exception();
  }
}

void PromiseBase::Finish() noexcept {
  // The promise lives in the frame, so the state is moved out before the frame goes. No member may
  // be touched after destroy.
  const std::shared_ptr<TaskStateBase> outcome = std::move(state);
  handle.destroy();
  outcome->Finish();
}

}  // namespace dizerod::detail
