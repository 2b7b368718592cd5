/*
 * Scales a node given at construction to 0.9 of its size while this one is pressed, with
 * isPointerDown remembering the press when the finger slides off and back on.
 */
#pragma once

#include "Engine/Input/PointerListener.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Shrinks a node while a finger is on this one.
class ButtonAnimation : public Script, public IPointerListener {
 public:
  static constexpr float kScaleMultiplier = 0.9f;

  explicit ButtonAnimation(Node* rootLayoutRect = nullptr)
      : rootLayoutRect(rootLayoutRect), originalScale(rootLayoutRect ? rootLayoutRect->scale : Vec2{}) {}

  void OnPointerDown(const PointerEvent& /*event*/) override { SetPointerDown(true); }
  void OnPointerUp(const PointerEvent& /*event*/) override { SetPointerDown(false); }
  void OnPointerExit(const PointerEvent& /*event*/) override { SetShrunk(false); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { SetShrunk(isPointerDown); }

 private:
  // Ends the press here too, or the node could stay shrunk after this script is disabled.
  void OnDisable() override { SetPointerDown(false); }

  void SetPointerDown(bool isDown) {
    isPointerDown = isDown;
    SetShrunk(isDown);
  }

  void SetShrunk(bool isShrunk) {
    // Worked out from the original scale, so repeated calls do not add up: a second press gives
    // 0.9 again, not 0.81.
    if (rootLayoutRect) rootLayoutRect->scale = originalScale * (isShrunk ? kScaleMultiplier : 1);
  }

  Node* rootLayoutRect;
  Vec2 originalScale;
  bool isPointerDown = false;
};

}  // namespace dizerod
