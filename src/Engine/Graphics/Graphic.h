#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

class IMeshModifier;

// Something drawn in its node's rectangle. This base draws nothing, but can still receive touches.
class Graphic : public Script {
 public:
  Color color;
  // Touches inside the rectangle stop here, and go to the nearest listener at or above the node.
  bool receivesTouches = false;
  const IMeshModifier* meshModifier = nullptr;
};

}  // namespace dizerod
