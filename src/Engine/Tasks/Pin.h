/*
 * Counts the Pin handles that refer to an object inside the object itself, with a plain int that
 * is not atomic.
 */
#pragma once

#include <utility>

namespace dizerod {

// Something whose memory is not freed while it is pinned.
class Pinnable {
 public:
  bool IsPinned() const { return pins > 0; }

 private:
  friend class Pin;
  mutable int pins = 0;
};

class Pin {
 public:
  Pin() = default;
  explicit Pin(const Pinnable* target) noexcept : target(target) {
    if (target) ++target->pins;
  }
  Pin(const Pin& other) noexcept : Pin(other.target) {}
  Pin(Pin&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
  // The parameter already holds the new pin; the old target is released when it goes out of scope.
  Pin& operator=(Pin other) noexcept {
    std::swap(target, other.target);
    return *this;
  }
  ~Pin() {
    if (target) --target->pins;
  }

 private:
  const Pinnable* target = nullptr;
};

}  // namespace dizerod
