#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Gameplay/IGameUpdatable.h"

namespace dizerod {

// An updatable with a place in the play field.
class GameActor : public Script, public IGameUpdatable {
 public:
  Vec2 Position() const { return GetNode().position; }

 protected:
  void SetPosition(Vec2 position) { GetNode().position = position; }

  // Goes at most `distance`, landing exactly on a target that is no farther. Tells whether it arrived.
  bool MoveToward(Vec2 target, float distance) {
    const Vec2 way = target - Position();
    const bool arrives = glm::length(way) <= distance;
    SetPosition(arrives ? target : Position() + Normalized(way) * distance);
    return arrives;
  }

  bool MoveToHeight(float y, float distance) { return MoveToward({Position().x, y}, distance); }

  bool IsAt(Vec2 point) const { return glm::dot(point - Position(), point - Position()) < 0.001f; }
};

}  // namespace dizerod
