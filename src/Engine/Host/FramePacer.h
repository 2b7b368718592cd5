#pragma once

#include <optional>

namespace dizerod {

// Picks, among the refreshes of any display, those that make up the target frame rate. Some motion is
// per frame, so the game would otherwise run faster on a faster display. Times are in seconds.
class FramePacer {
 public:
  // The time to step by, or nothing while the next frame is not due.
  std::optional<float> Tick(double now, int frameRate);
  double NextFrameTime() const { return due; }
  // The time until the next tick does not count.
  void Pause() { isRunning = false; }

 private:
  bool isRunning = false;
  double due = 0;
  // Up to when the game has been stepped.
  double steppedUntil = 0;
};

}  // namespace dizerod
