#pragma once

#include <memory>
#include <vector>

#include "KivEvents/IEvent.h"

namespace dizerod {

class IUpdateChecker {
 public:
  virtual ~IUpdateChecker() = default;

  // Whether the watched thing changed since the last check. The first check says yes.
  virtual bool CheckUpdated() = 0;
};

class EventUpdateChecker : public IUpdateChecker {
 public:
  explicit EventUpdateChecker(const IEvent* event = nullptr) : event(event) {}

  void SetEvent(const IEvent& value) { *this = EventUpdateChecker(&value); }
  void Clear() { *this = EventUpdateChecker(); }

  bool CheckUpdated() override {
    return event && std::exchange(invokeCount, event->InvokeCount()) < event->InvokeCount();
  }

 private:
  const IEvent* event;
  std::int64_t invokeCount = -1;
};

class MultipleUpdateChecker : public IUpdateChecker {
 public:
  void AddUpdateChecker(std::unique_ptr<IUpdateChecker> checker) {
    updateCheckers.push_back(std::move(checker));
  }
  void AddEvent(const IEvent& event) { AddUpdateChecker(std::make_unique<EventUpdateChecker>(&event)); }
  bool IsEmpty() const { return updateCheckers.empty(); }

  // Asks every checker, so that each one takes note of the present.
  bool CheckUpdated() override {
    bool isUpdated = false;
    for (const auto& checker : updateCheckers) isUpdated |= checker->CheckUpdated();
    return isUpdated;
  }

 private:
  std::vector<std::unique_ptr<IUpdateChecker>> updateCheckers;
};

}  // namespace dizerod
