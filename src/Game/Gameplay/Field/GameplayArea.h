#pragma once

#include "Engine/Core/Device.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// The play field, bounded by four markers. It is as wide as the screen and grows upwards.
class GameplayArea : public Script {
 public:
  Node* topLimit = nullptr;
  Node* bottomLimit = nullptr;
  Node* leftLimit = nullptr;
  Node* rightLimit = nullptr;
  Node* center = nullptr;

  // In multiples of the reference height.
  float Size() const { return size; }
  void SetSize(float value) {
    size = value;
    topLimit->position = {0, kReferenceResolution.y * size + BottomLimit()};
    center->position = Bounds().Center();
  }

  float TopLimit() const { return topLimit->position.y; }
  float BottomLimit() const { return bottomLimit->position.y; }
  float LeftLimit() const { return leftLimit->position.x; }
  float RightLimit() const { return rightLimit->position.x; }

  // The field less a margin; a negative one reaches outside.
  Rect Bounds(Insets margin = {}) const {
    return {{LeftLimit() + margin.left, BottomLimit() + margin.bottom},
            {RightLimit() - margin.right, TopLimit() - margin.top}};
  }

 private:
  float size = 0;
};

}  // namespace dizerod
