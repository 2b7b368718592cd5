#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "Engine/Tasks/Task.h"

namespace dizerod {

class IEvent;

// Removes a listener in `Dispose`. Dropping it leaves the listener registered, and it may outlive its event.
class EventStopListener {
 public:
  EventStopListener() = default;
  EventStopListener(std::weak_ptr<IEvent> event, std::uint32_t token)
      : event(std::move(event)), token(token) {}

  std::uint32_t Token() const { return token; }
  void Dispose();
  // Ties the listener to a scope.
  Undoer Scoped() const;

 private:
  std::weak_ptr<IEvent> event;
  std::uint32_t token = 0;
};

namespace EventStopListenerExtensions {
void DisposeAll(std::span<EventStopListener> listeners);
}

// The listening side of an event. Plain and task listeners run in one order of registration.
class IEvent {
 public:
  using Callback = std::function<void()>;
  using TaskCallback = std::function<Task<>(CancellationToken)>;

  virtual ~IEvent() = default;

  virtual std::int64_t InvokeCount() const = 0;
  virtual EventStopListener AddListener(Callback callback) = 0;
  // `CallAsync` waits for the listener's task.
  virtual EventStopListener AddTaskListener(TaskCallback callback) = 0;
  virtual void RemoveListener(std::uint32_t token) = 0;
  virtual void RemoveAllListeners() = 0;

  EventStopListener AddTaskListener(std::function<Task<>()> callback);
  // Nothing waits for the listener's task.
  EventStopListener AddTaskVoidListener(std::function<Task<>()> callback);
  EventStopListener AddTaskVoidListener(TaskCallback callback);

  // Until the next firing. It is cancelled by the token, and also once no firing can reach it any
  // more: when the event is destroyed or loses its listeners.
  virtual Task<> Wait(CancellationToken token);
};

// Never fires.
class NullEvent final : public IEvent {
 public:
  static NullEvent& Instance();

  using IEvent::AddTaskListener;
  std::int64_t InvokeCount() const override { return 0; }
  EventStopListener AddListener(Callback /*callback*/) override { return {}; }
  EventStopListener AddTaskListener(TaskCallback /*callback*/) override { return {}; }
  void RemoveListener(std::uint32_t /*token*/) override {}
  void RemoveAllListeners() override {}
  Task<> Wait(CancellationToken token) override;
};

}  // namespace dizerod
