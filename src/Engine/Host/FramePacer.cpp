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

// In refreshes: how far a call may stray from the beat and still be on it.
constexpr double kJitter = 0.3;
// Before the beat is trusted.
constexpr double kRefreshesToLearn = 8;
// A beat that was learnt survives a few calls off it in a row: a busy moment, a stray call.
constexpr int kMissesToForget = 4;
// The average forgets the oldest half when it has this many, so that it follows a display that changes.
constexpr double kRefreshesRemembered = 600;

// How many refreshes of the interval the time makes up, or nothing when it is no whole number of them.
std::optional<double> WholeRefreshes(double time, double interval) {
  const double count = std::round(time / interval);
  if (count < 1 || std::abs(time - count * interval) > kJitter * interval) return std::nullopt;
  return count;
}

}  // namespace

void FramePacer::RefreshClock::Observe(double interval) {
  std::optional<double> count;
  if (Interval() > 0) {
    count = Refreshes(interval);
  } else if (seen > 0 && WholeRefreshes(interval, totalTime / seen) == 1) {
    // While the beat is still being learnt, one refresh must follow another.
    count = 1;
  }
  if (!count && Interval() > 0 && ++misses < kMissesToForget) return;
  misses = 0;
  if (!count) {
    totalTime = interval;
    seen = 1;
    return;
  }
  totalTime += interval;
  seen += *count;
  if (seen >= kRefreshesRemembered) {
    totalTime /= 2;
    seen /= 2;
  }
}

double FramePacer::RefreshClock::Interval() const {
  return seen >= kRefreshesToLearn ? totalTime / seen : 0;
}

std::optional<double> FramePacer::RefreshClock::Refreshes(double time) const {
  const double interval = Interval();
  return interval > 0 ? WholeRefreshes(time, interval) : std::nullopt;
}

std::optional<float> FramePacer::Tick(double now, int frameRate) {
  const double period = 1.0 / frameRate;
  if (!std::exchange(isRunning, true)) {
    due = now;
    lastShown = now - period;
    steppedUntil = now - period;
  } else {
    refreshes.Observe(now - lastCall);
  }
  lastCall = now;

  const double lateness = (now - due) / period;
  if (lateness < -kTolerance) return std::nullopt;
  // No display runs at exactly its nominal rate. Unless the schedule is pulled along, the two drift
  // apart until a refresh is skipped.
  due += period * (1 + (lateness > kHopelesslyLate ? lateness : std::clamp(lateness, -kMaxPull, kMaxPull)));
  return static_cast<float>(StepTo(now));
}

// What is shown at even intervals must move in even steps, however the clock jitters. The steps are whole
// refreshes, pulled gently towards the clock so that the game keeps its time.
double FramePacer::StepTo(double now) {
  const double elapsed = now - steppedUntil;
  double step = elapsed;
  const std::optional<double> count = refreshes.Refreshes(now - lastShown);
  const double even = count.value_or(0) * refreshes.Interval();
  // Without a beat, or far behind it, the clock is all there is.
  if (count && std::abs(elapsed - even) <= kJitter * refreshes.Interval()) {
    step = even + std::clamp(elapsed - even, -kMaxPull * even, kMaxPull * even);
  }
  lastShown = now;
  steppedUntil += step;
  return step;
}

}  // namespace dizerod
