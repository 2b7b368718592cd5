#pragma once

#include "Engine/Scene/Node.h"

namespace dizerod {

// A marker whose key decides whether it shows. Any key but `ForceEnabled` hides it.
class NotificationDot : public Script {
 public:
  struct Keys {
    static constexpr char ForceDisabled[] = "ForceDisabled";
    static constexpr char ForceEnabled[] = "ForceEnabled";
  };

  // With no key, the node stays as the layout left it.
  explicit NotificationDot(std::string key = "") : key(std::move(key)) {}

  const std::string& Key() const { return key; }

  // A dot that stays visible is switched off and on, which starts its animation over.
  void SetKey(std::string value, bool force = false) {
    if (!force && value == key) return;
    key = std::move(value);
    GetNode().SetActive(false);
    GetNode().SetActive(key == Keys::ForceEnabled);
  }

 private:
  void OnCreate() override {
    if (!key.empty()) SetKey(key, true);
  }

  std::string key;
};

}  // namespace dizerod
