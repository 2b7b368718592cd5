#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "KivEvents/Event.h"

namespace dizerod {

template <class T>
struct DebugValue {
  std::function<T()> get;
  std::function<void(T)> set;

  static DebugValue Of(T& field) {
    return {[&field] { return field; }, [&field](T value) { field = std::move(value); }};
  }
};

using DebugCommand = std::function<void()>;

// A command or a value that a panel offers. One without a category or a display name is not shown.
struct DebugMember {
  std::string category;
  std::string displayName;
  std::variant<DebugCommand, DebugValue<int>, DebugValue<std::int64_t>, DebugValue<float>,
               DebugValue<std::string>, DebugValue<bool>>
      access;
  // The registered list that a text is picked from.
  std::string optionsKey;
};

template <class T>
DebugValue<T> ValueOf(T& field) {
  return DebugValue<T>::Of(field);
}

class BaseDebugPanel {
 public:
  virtual ~BaseDebugPanel() = default;

  virtual std::string PanelName() const = 0;
  // In order of declaration.
  virtual std::vector<DebugMember> Members() = 0;

  EventStopListener AddResetListener(std::function<void()> callback) {
    return resetEvent.AddListener(std::move(callback));
  }

 protected:
  void NotifyReset() { resetEvent.Call(); }

 private:
  Event resetEvent;
};

}  // namespace dizerod
