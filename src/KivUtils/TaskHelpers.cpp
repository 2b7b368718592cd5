/*
 * Helpers that end a wait or call back when a token is cancelled, without stopping the work that
 * is waited for.
 */
#include "KivUtils/TaskHelpers.h"

#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

Task<> AsyncTaskExtensions::Wait(Task<> task, const CancellationToken& token) {
  const CompletionSource<> source;
  source.CancelOn(token);
  // Task and token settle the same source, and the first of them wins.
  ForwardOutcome(std::move(task), source).Forget();
  return source.GetTask();
}

void CancellationTokenHelper::ListenCancel(std::function<void()> callback,
                                           std::function<bool()> whileCondition,
                                           const CancellationToken& token) {
  // Shared because the polled function holds it: the registration lasts as long as the poll does,
  // and is undone when the poll ends and lets go of it.
  const auto registration = std::make_shared<Undoer>(token.Register(std::move(callback)));
  Scheduler::Current().Poll(FramePoint::Beginning,
                            [registration, token, whileCondition = std::move(whileCondition)] {
                              return !token.IsCanceled() && whileCondition();
                            });
}

}  // namespace dizerod
