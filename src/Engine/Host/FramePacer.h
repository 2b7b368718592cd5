#pragma once

#include <optional>

namespace dizerod {

// Picks, among the refreshes of any display, those that make up the target frame rate. Some motion is
// per frame, so the game would otherwise run faster on a faster display. The host calls at every refresh
// that it can, and the steps follow the time between the refreshes that were picked. Times are in
// seconds.
class FramePacer {
 public:
  // The time to step by, or nothing while the next frame is not due.
  std::optional<float> Tick(double now, int frameRate);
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

  double StepTo(double now);

  bool isRunning = false;
  double due = 0;
  double lastCall = 0;
  double lastShown = 0;
  // Up to when the game has been stepped.
  double steppedUntil = 0;
  RefreshClock refreshes;
};

}  // namespace dizerod
