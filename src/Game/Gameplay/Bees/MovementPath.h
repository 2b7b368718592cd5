#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace dizerod {

struct MovementPathDot {
  // From the path's node.
  Vec2 position;
  // Never set on the last dot of a path.
  bool stopHere = false;
};

// The way of a sad bee across the field.
class MovementPath : public Script {
 public:
  const Node* alignCenterTransform = nullptr;
  std::vector<MovementPathDot> pathDots;

  void Initialize() { GetNode().SetWorldPosition(alignCenterTransform->WorldPosition()); }
  Vec2 GetPosition(size_t pathDotIndex) const {
    return GetNode().position + pathDots.at(pathDotIndex).position;
  }
};

// Deals its paths in random order, each once before any comes again.
class MovementPathList : public Script {
 public:
  std::vector<MovementPath*> paths;

  void Initialize();
  const MovementPath& GetNextPath();

 private:
  std::vector<MovementPath*> undealt;
};

}  // namespace dizerod
