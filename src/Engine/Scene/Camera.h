#pragma once

#include "Engine/Scene/Node.h"

namespace dizerod {

// An orthographic camera on a child of the world node that it looks at. It shifts and scales that
// world so that its own position is the centre of the screen; its children stay put on the screen.
class Camera : public Script {
 public:
  // The size at which a screen of the reference height shows the world unscaled.
  static constexpr float kReferenceSize = 5;

  // Half the visible height.
  float orthographicSize = kReferenceSize;

 private:
  void OnLateUpdate() override;
};

}  // namespace dizerod
