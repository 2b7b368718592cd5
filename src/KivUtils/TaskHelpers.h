#pragma once

#include <functional>

#include "Engine/Tasks/CompletionSource.h"

namespace dizerod {

namespace AsyncTaskExtensions {
// Stops waiting when the token is cancelled; the task itself goes on.
Task<> Wait(Task<> task, const CancellationToken& token);
}  // namespace AsyncTaskExtensions

namespace CompletionSourceExtensions {
inline void SetResult(const CompletionSource<>& source) {
  source.TrySetResult();
}
}  // namespace CompletionSourceExtensions

namespace CompletionSourceCancellation {
template <class T>
void SetCancellationToken(const CompletionSource<T>& source, const CancellationToken& token) {
  source.CancelOn(token);
}
}  // namespace CompletionSourceCancellation

namespace CancellationTokenHelper {
// Calls back at the moment the token is cancelled. The listening ends at the first beginning of a
// frame at which `whileCondition` is false.
void ListenCancel(std::function<void()> callback, std::function<bool()> whileCondition,
                  const CancellationToken& token);
}  // namespace CancellationTokenHelper

}  // namespace dizerod
