#pragma once

#include <cassert>

namespace dizerod {

// A part of the Engine. There is one Engine at a time, and while it lives each of its parts is
// reached through `Current()`, without including the others.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() noexcept { return current != nullptr; }
  static T& Current() noexcept {
    assert(current && "There is no Engine");
    return static_cast<T&>(*current);
  }

 protected:
  Service() {
    assert(!current && "There is an Engine already");
    current = this;
  }
  ~Service() { current = nullptr; }

 private:
  static inline Service* current = nullptr;
};

}  // namespace dizerod
