#include "Engine/Host/FrameStepper.h"

namespace dizerod {

bool FrameStepper::Refresh(double now) {
  const std::optional<float> step = pacer.Tick(now, engine->device.targetFrameRate);
  if (!step) return false;
  engine->Step(*step);
  return true;
}

}  // namespace dizerod
