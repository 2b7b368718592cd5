#pragma once

#include "Engine/Engine.h"
#include "Engine/Host/FramePacer.h"

namespace dizerod {

// Steps an engine at the refreshes of a display. The window, the page and the tools that play at other
// rates all go through it.
class FrameStepper {
 public:
  explicit FrameStepper(Engine& engine) : engine(&engine) {}

  // At a refresh at this time, in seconds: steps the game if a frame is due, and says whether it did.
  bool Refresh(double now);
  double NextFrameTime() const { return pacer.NextFrameTime(); }
  // The time until the next refresh does not count.
  void Pause() { pacer.Pause(); }

 private:
  Engine* engine;
  FramePacer pacer;
};

}  // namespace dizerod
