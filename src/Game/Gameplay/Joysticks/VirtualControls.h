#pragma once

#include <map>
#include <optional>

#include "Engine/Input/PointerListener.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Held for as long as any finger is on it.
class VirtualButton : public Script, public IPointerListener {
 public:
  // Sinks while the button is held.
  Node* face = nullptr;

  bool IsDown() const { return fingers > 0; }

  void OnPointerDown(const PointerEvent& /*event*/) override { CountFingers(1); }
  void OnPointerUp(const PointerEvent& /*event*/) override { CountFingers(-1); }

 private:
  void OnEnable() override;
  void CountFingers(int change);

  int fingers = 0;
};

// A stick that is centred wherever a finger lands. Another finger takes it over only by pulling harder,
// so one that rests on the glass or misses the shoot button neither blocks nor disturbs the steering.
class VirtualStick : public Script, public IPointerListener, public IDragListener {
 public:
  Node* ring = nullptr;
  // A child of the ring.
  Node* knob = nullptr;

  bool IsDragging() const { return steering.has_value(); }
  // No longer than 1.
  Vec2 Input() const { return input; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct Finger {
    // What its pull is measured from.
    Vec2 centre;
    Vec2 position;
  };

  void OnCreate() override { restingPosition = ring->position; }
  void GiveTo(int finger);
  void RecentreIdleFingers();
  void SetInput(Vec2 value);

  std::map<int, Finger> fingers;
  std::optional<int> steering;
  // Where the steering finger last did more than tremble.
  Vec2 lastStir;
  Vec2 input;
  Vec2 restingPosition;
};

// Holds a swipe for the one frame in which the finger was lifted. A finger that only rested or tapped
// made none, and leaves the flight alone.
class VirtualSwipe : public Script, public IPointerListener {
 public:
  bool HasInput() const { return input.has_value(); }
  Vec2 Input() const { return input.value_or(Vec2{}); }

  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnLateUpdate() override { input.reset(); }

  std::optional<Vec2> input;
};

}  // namespace dizerod
