#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Service.h"

namespace dizerod {

// Game time, in seconds. It is the same throughout one frame.
class Clock : public Service<Clock> {
 public:
  // A longer frame slows the game down rather than letting things jump through each other.
  static constexpr float kMaxDelta = 0.05f;

  float Delta() const { return delta; }
  double Now() const { return now; }
  // Counts long frames in full.
  double Unscaled() const { return unscaled; }
  std::uint64_t Frame() const { return frame; }

  void Advance(float seconds) {
    delta = std::clamp(seconds, 0.0f, kMaxDelta);
    now += delta;
    unscaled += seconds;
    ++frame;
  }

 private:
  float delta = 0;
  double now = 0;
  double unscaled = 0;
  std::uint64_t frame = 0;
};

}  // namespace dizerod
