#pragma once

#include <string>

#include "Engine/Storage/Preferences.h"

namespace dizerod {

// Preferences in one item of the browser's localStorage.
class BrowserStorage : public PreferenceStorage {
 public:
  explicit BrowserStorage(std::string item) : item(std::move(item)) {}

  std::optional<std::string> Read() override;
  void Write(const std::string& text) override;
  std::string SetAside() override;

 private:
  std::string item;
};

}  // namespace dizerod
