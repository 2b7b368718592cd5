#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dizerod {
namespace {

// In frames.
constexpr double kTolerance = 0.2;
constexpr double kMaxPull = 0.005;
constexpr double kHopelesslyLate = 0.9;

}  // namespace

std::optional<float> FramePacer::Tick(double now, int frameRate) {
  const double period = 1.0 / frameRate;
  if (!std::exchange(isRunning, true)) {
    due = now;
    steppedUntil = now - period;
  }

  const double lateness = (now - due) / period;
  if (lateness < -kTolerance) return std::nullopt;
  // No display runs at exactly its nominal rate. Unless the schedule is pulled along, the two drift
  // apart until a refresh is skipped.
  due += period * (1 + (lateness > kHopelesslyLate ? lateness : std::clamp(lateness, -kMaxPull, kMaxPull)));

  // What is shown at even intervals must move in even steps, however the clock jitters.
  const double elapsed = now - steppedUntil;
  const double step = std::abs(elapsed / period - 1) < kTolerance ? period : elapsed;
  steppedUntil += step;
  return static_cast<float>(step);
}

}  // namespace dizerod
