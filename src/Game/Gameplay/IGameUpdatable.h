#pragma once

namespace dizerod {

// Anything in a stage that moves or counts time.
class IGameUpdatable {
 public:
  virtual ~IGameUpdatable() = default;

  virtual void RunUpdate(float deltaTime) = 0;
  // Once it has left the simulation.
  virtual void RunDispose() {}
};

}  // namespace dizerod
