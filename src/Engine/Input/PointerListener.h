#pragma once

#include "Engine/Core/Math.h"

namespace dizerod {

// Positions are in world space: logical pixels from the centre of the screen, y up.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  // False once the press has become a drag of something else, or the system took the touch away.
  bool isEligibleForClick = true;
  bool isCanceled = false;
};

// For a script. A press goes to the listeners of the nearest node, at or above the graphic touched,
// that has any; they then follow that finger until it lifts.
class IPointerListener {
 public:
  virtual ~IPointerListener() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also comes, early, when the press becomes a drag of something else.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // The finger slid off, or back on.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

// Found in the same way. On the node that took the press the drag begins with the first movement;
// on any other it begins past a threshold, and takes the press away.
class IDragListener {
 public:
  virtual ~IDragListener() = default;

  // While true, a press is a drag from the start, and nothing under the finger hears of it.
  virtual bool CatchesPress() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace dizerod
