#pragma once

#include "Engine/Engine.h"
#include "Engine/Host/FramePacer.h"

namespace dizerod {

// Steps an engine at the refreshes of a display, in as many whole frames as each refresh makes up, and
// composes only the last of them. The window, the page and the tools that play at other rates all go
// through it.
class FrameStepper {
 public:
  explicit FrameStepper(Engine& engine) : engine(&engine) {}

  // At a refresh at this time, in seconds: steps the game by the frames that are due, and says whether it
  // stepped, and so has a new picture to show.
  bool Refresh(double now);
  double NextFrameTime() const { return pacer.NextFrameTime(); }
  // The time until the next refresh does not count.
  void Pause() { pacer.Pause(); }
  // In any of the frames of the last refresh.
  bool WasBackKeyPressed() const { return wasBackKeyPressed; }

 private:
  Engine* engine;
  FramePacer pacer;
  bool wasBackKeyPressed = false;
};

}  // namespace dizerod
