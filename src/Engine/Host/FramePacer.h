#pragma once

#include <optional>

namespace dizerod {

// Tells, at each refresh of any display, how many frames of the game the time since the last refresh
// makes up. The game always moves in whole frames of the target rate, so that it plays the same on every
// display: twice a refresh at 30 Hz, at some refreshes of a faster display not at all. The host calls at
// every refresh that it can. Times are in seconds.
class FramePacer {
 public:
  // A longer wait slows the game down, so that a phone that cannot keep up does not fall further behind.
  static constexpr int kMostFrames = 3;

  // The frames to step by, none while the next one is not due.
  int Tick(double now, int frameRate);
  double NextFrameTime() const { return due; }
  // The time until the next tick does not count.
  void Pause() { isRunning = false; }

 private:
  // The display's interval between refreshes, learnt from the times between calls. Nothing is known while
  // the last few calls came at no steady beat.
  class RefreshClock {
   public:
    void Observe(double interval);
    // Zero while unknown.
    double Interval() const;
    // How many refreshes the time makes up, or nothing when it is no whole number of them or the beat is
    // unknown.
    std::optional<double> Refreshes(double time) const;

   private:
    double totalTime = 0;
    // Refreshes, in the time.
    double seen = 0;
    int misses = 0;
  };

  // In frames, of the time since the last call.
  double FramesSince(double now, double period) const;

  bool isRunning = false;
  double due = 0;
  double lastCall = 0;
  // The frames that the time shown has made up and the game has not been stepped by yet. A little below
  // zero when a frame was stepped slightly early.
  double owed = 0;
  RefreshClock refreshes;
};

}  // namespace dizerod
