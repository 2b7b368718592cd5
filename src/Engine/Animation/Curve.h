#pragma once

#include <initializer_list>
#include <vector>

namespace dizerod {

// A value over time, through its keys. It is smooth, level at both ends and at every turn, and never
// overshoots a key; before the first key and after the last it holds their values.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  // Always 0.
  Curve() = default;
  // In order of time.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit Curve(std::vector<Key> keys, bool isLinear = false) : keys(std::move(keys)), isLinear(isLinear) {}

  static Curve Constant(float value) { return {{0, value}}; }
  // Straight from key to key.
  static Curve Linear(std::vector<Key> keys) { return Curve(std::move(keys), true); }
  // From `from` to `to` and back again.
  static Curve Swing(float from, float to, float period) {
    return {{0, from}, {period / 2, to}, {period, from}};
  }

  float Evaluate(float time) const noexcept;
  // The time of the last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }

 private:
  float SlopeAt(std::size_t index) const noexcept;

  std::vector<Key> keys;
  bool isLinear = false;
};

}  // namespace dizerod
