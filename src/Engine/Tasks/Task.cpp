/*
 * Combines tasks by wrapping each in forwarding coroutines that settle one shared
 * CompletionSource. The wrappers are forgotten and run on by themselves, and an outcome after the
 * first does not change the result.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Tasks/CompletionSource.h"

namespace dizerod {
namespace {

Task<> CountDown(Task<> task, std::shared_ptr<size_t> remaining, CompletionSource<> all) {
  co_await task;
  // Only successes count down: if one of three tasks fails, this stops at 1 and the failure ends
  // `all` instead.
  if (--*remaining == 0) all.TrySetResult();
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) return {};
  const CompletionSource<> all;
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (Task<>& task : tasks) ForwardFailure(CountDown(std::move(task), remaining, all), all).Forget();
  return all.GetTask();
}

Task<> WhenAll(Task<> first, Task<> second) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  tasks.push_back(std::move(second));
  return WhenAll(std::move(tasks));
}

Task<> WhenAny(CancellationSource race, Task<> first, Task<> second) {
  // A local of the coroutine, so it is destroyed when the body is left, by success or failure,
  // before the waiter resumes.
  const Undoer endLoser([race] { race.Cancel(); });
  const CompletionSource<> winner;
  ForwardOutcome(std::move(first), winner).Forget();
  ForwardOutcome(std::move(second), winner).Forget();
  co_await winner.GetTask();
}

}  // namespace dizerod
