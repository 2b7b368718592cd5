/*
 * Scales and shifts the camera's parent so that the camera sits mid-screen.
 */
#include "Engine/Scene/Camera.h"

#include "Engine/Core/Device.h"

namespace dizerod {

void Camera::OnLateUpdate() {
  const float visibleHeight = kReferenceResolution.y * orthographicSize / kReferenceSize;
  const float zoom = Device::Current().screenSize.y / visibleHeight;
  Node& world = *GetNode().Parent();
  world.scale = {zoom, zoom};
  // At zoom 2, a camera at x 100 lies 200 from the world's origin.
  world.position = -GetNode().position * zoom;
}

}  // namespace dizerod
