#pragma once

#include <functional>
#include <utility>

namespace dizerod {

// Undoes a scoped change exactly once: in `Dispose`, on being overwritten, or in its destructor.
class [[nodiscard]] Undoer {
 public:
  Undoer() = default;
  explicit Undoer(std::function<void()> undo) : undo(std::move(undo)) {}
  Undoer(Undoer&& other) noexcept : undo(std::exchange(other.undo, nullptr)) {}
  Undoer& operator=(Undoer&& other) noexcept {
    const Undoer previous(std::exchange(undo, std::exchange(other.undo, nullptr)));
    return *this;
  }
  ~Undoer() { Dispose(); }

  void Dispose() {
    if (const auto action = std::exchange(undo, nullptr)) action();
  }

  // Makes the change permanent.
  void Keep() { undo = nullptr; }

  explicit operator bool() const { return undo != nullptr; }

 private:
  std::function<void()> undo;
};

}  // namespace dizerod
