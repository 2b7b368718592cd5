#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dizerod {
namespace {

// In frames: how early a frame may be stepped.
constexpr double kTolerance = 0.2;
// How far the game's speed may stray from the clock's.
constexpr double kMaxPull = 0.005;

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

int FramePacer::Tick(double now, int frameRate) {
  const double period = 1.0 / frameRate;
  if (!std::exchange(isRunning, true)) {
    owed = 1;
  } else {
    refreshes.Observe(now - lastCall);
    owed += FramesSince(now, period);
  }
  lastCall = now;

  int frames = static_cast<int>(std::floor(owed + kTolerance));
  owed -= frames;
  if (frames > kMostFrames) {
    frames = kMostFrames;
    owed = 0;
  }
  due = now + std::max(1 - kTolerance - owed, 0.0) * period;
  return frames;
}

// What is shown at even intervals must move in even steps, however the clock jitters, so the time is
// counted in whole refreshes of the display's beat. No display runs at exactly its nominal rate: one that
// is a little off a whole number of frames steps that number at each refresh, and the game keeps its time
// to within half a percent rather than stepping once twice and once not at all.
double FramePacer::FramesSince(double now, double period) const {
  const double elapsed = now - lastCall;
  const std::optional<double> count = refreshes.Refreshes(elapsed);
  const double frames = (count ? *count * refreshes.Interval() : elapsed) / period;
  const double whole = std::round(frames);
  return whole >= 1 && std::abs(frames - whole) <= kMaxPull * frames ? whole : frames;
}

}  // namespace dizerod
