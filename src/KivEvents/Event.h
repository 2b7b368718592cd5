#pragma once

#include <vector>

#include "KivEvents/IEvent.h"

namespace dizerod {

// A firing works on the listeners as they were when it began.
class Event final : public IEvent {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // While false, firings do nothing and are not counted.
  bool isEnabled = true;

  // Runs the plain listeners and starts the task listeners. A failure is logged.
  void Call(const CancellationToken& token = {});
  // The same, as a task that completes when every task listener has.
  Task<> CallAsync(const CancellationToken& token = {});
  // Counts a change without telling anyone.
  void IncrementInvokeCount() { ++invokeCount; }

  using IEvent::AddTaskListener;
  std::int64_t InvokeCount() const override { return invokeCount; }
  EventStopListener AddListener(Callback callback) override { return Add(std::move(callback), nullptr); }
  EventStopListener AddTaskListener(TaskCallback callback) override {
    return Add(nullptr, std::move(callback));
  }
  void RemoveListener(std::uint32_t token) override;
  void RemoveAllListeners() override;

 private:
  struct Listener {
    std::uint32_t token;
    Callback callback;
    TaskCallback taskCallback;
  };

  EventStopListener Add(Callback callback, TaskCallback taskCallback);

  std::vector<std::shared_ptr<const Listener>> listeners;
  std::uint32_t currentToken = 0;
  std::int64_t invokeCount = 0;
  // Owns nothing; it tells the handles whether the event still exists.
  std::shared_ptr<IEvent> self{this, [](IEvent* /*event*/) {}};
};

}  // namespace dizerod
