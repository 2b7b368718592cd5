#pragma once

#include <cstdint>

#include "Engine/Core/Service.h"

namespace dizerod {

// Gives the same numbers for the same seed on every platform, which <random>'s distributions do not.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

  // Both ends included.
  float Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest);
  }

  // The upper end excluded.
  int Range(int min, int max) {
    return max <= min ? min : min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min));
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state;
};

class Random : public Service<Random>, public RandomGenerator {
 public:
  explicit Random(std::uint64_t seed) : RandomGenerator(seed), cosmetic(~seed) {}

  // For particles and idle motion, so that changing a look never changes how a seed plays.
  RandomGenerator cosmetic;
};

}  // namespace dizerod
