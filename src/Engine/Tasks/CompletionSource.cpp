/*
 * Chains two coroutines: the inner one completes the target on success, the outer one passes on
 * its failure or cancellation.
 */
#include "Engine/Tasks/CompletionSource.h"

namespace dizerod {
namespace {

Task<> ForwardSuccess(Task<> task, CompletionSource<> target) {
  co_await task;
  target.TrySetResult();
}

}  // namespace

Task<> ForwardOutcome(Task<> task, CompletionSource<> target) {
  return ForwardFailure(ForwardSuccess(std::move(task), target), target);
}

}  // namespace dizerod
