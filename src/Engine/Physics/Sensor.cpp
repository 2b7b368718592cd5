/*
 * Ties a sensor's Box2D body to the script's life by forwarding its changes to Physics.
 */
#include "Engine/Physics/Sensor.h"

#include "Engine/Physics/Physics.h"

namespace dizerod {

void Sensor::OnEnable() {
  Physics::Current().Enable(*this);
}

void Sensor::OnDisable() {
  Physics::Current().Disable(*this);
}

void Sensor::OnDestroy() {
  Physics::Current().Remove(*this);
}

}  // namespace dizerod
