#pragma once

#include <cstdint>

#include "Engine/Scene/Node.h"

class b2Body;

namespace dizerod {

// A trigger area around its node's origin. It follows the node's position, not its rotation or scale,
// and is switched with `SetEnabled`.
class Sensor : public Script {
 public:
  struct Settings {
    // A circle, or else an upright box.
    float radius = 0;
    Vec2 box;
    // Two sensors meet only when each one's layer is among those that the other touches.
    std::uint16_t layer = 1;
    std::uint16_t touches = 0xFFFF;
    // The actor that this area belongs to; by default its own node.
    Node* body = nullptr;
  };

  explicit Sensor(const Settings& settings) : settings(settings) {}

  const Settings& GetSettings() const { return settings; }
  Node& Body() const { return settings.body ? *settings.body : GetNode(); }

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Settings settings;
  b2Body* shape = nullptr;
  Vec2 lastPosition;
};

// For a script on a sensor's body. A contact also ends when either side is switched off, deactivated
// or destroyed; that is reported in the next physics step.
class IContactListener {
 public:
  virtual ~IContactListener() = default;

  virtual void OnContactEnter(Sensor& other) = 0;
  virtual void OnContactExit(Sensor& /*other*/) {}
};

}  // namespace dizerod
