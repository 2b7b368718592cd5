#pragma once

#include <string>

#include "Engine/Storage/Preferences.h"

namespace dizerod {

// Preferences in a file. Killing the game at any moment leaves either the old or the new content.
class FileStorage : public PreferenceStorage {
 public:
  explicit FileStorage(std::string path) : path(std::move(path)) {}

  std::optional<std::string> Read() override;
  void Write(const std::string& text) override;
  std::string SetAside() override;

 private:
  std::string path;
};

}  // namespace dizerod
