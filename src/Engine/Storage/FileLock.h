#pragma once

#include <optional>
#include <string>
#include <utility>

namespace dizerod {

// A lock on a file, held by one open file at a time. The system lets go of it however the process
// ends, also when it is killed, and the programs that the process starts do not inherit it.
class FileLock {
 public:
  // Nothing when someone else holds it. Throws when the file cannot be opened.
  static std::optional<FileLock> TryTake(const std::string& path);

  FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace dizerod
