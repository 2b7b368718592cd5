/*
 * Asks the pacer how many frames are due and steps the engine that often, stopping at a failure
 * and gathering the back key.
 */
#include "Engine/Host/FrameStepper.h"

namespace dizerod {

bool FrameStepper::Refresh(double now) {
  const int frameRate = engine->device.targetFrameRate;
  const int frames = pacer.Tick(now, frameRate);
  wasBackKeyPressed = false;
  for (int frame = 1; frame <= frames && !engine->device.failure; ++frame) {
    engine->Step(1.0f / static_cast<float>(frameRate), frame == frames);
    wasBackKeyPressed |= engine->input.WasBackKeyPressed();
  }
  return frames > 0;
}

}  // namespace dizerod
