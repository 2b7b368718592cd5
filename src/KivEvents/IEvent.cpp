#include "KivEvents/IEvent.h"

#include "Engine/Tasks/CompletionSource.h"

namespace dizerod {

void EventStopListener::Dispose() {
  if (const std::shared_ptr<IEvent> target = std::exchange(event, {}).lock()) target->RemoveListener(token);
}

Undoer EventStopListener::Scoped() const {
  return Undoer([copy = *this]() mutable { copy.Dispose(); });
}

void EventStopListenerExtensions::DisposeAll(std::span<EventStopListener> listeners) {
  for (EventStopListener& listener : listeners) listener.Dispose();
}

EventStopListener IEvent::AddTaskListener(std::function<Task<>()> callback) {
  return AddTaskListener(
      [callback = std::move(callback)](const CancellationToken& /*token*/) { return callback(); });
}

EventStopListener IEvent::AddTaskVoidListener(std::function<Task<>()> callback) {
  return AddListener([callback = std::move(callback)] { callback().Forget(); });
}

EventStopListener IEvent::AddTaskVoidListener(TaskCallback callback) {
  return AddTaskListener([callback = std::move(callback)](const CancellationToken& token) -> Task<> {
    callback(token).Forget();
    return {};
  });
}

Task<> IEvent::Wait(CancellationToken token) {
  CompletionSource<> source;
  source.CancelOn(token);
  Task<> fired = source.GetTask();
  // The listener must be the source's only owner, so that dropping it ends the wait.
  const Undoer listening = AddListener([source = std::move(source)] { source.TrySetResult(); }).Scoped();
  co_await fired;
}

Task<> NullEvent::Wait(CancellationToken token) {
  const CompletionSource<> never;
  never.CancelOn(token);
  co_await never.GetTask();
}

NullEvent& NullEvent::Instance() {
  static NullEvent instance;
  return instance;
}

}  // namespace dizerod
