/*
 * Holds the parts and state of a button that is dragged rather than tapped, with listeners
 * attached through OnClick.
 */
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Input/PointerListener.h"
#include "KivEvents/Event.h"

namespace dizerod {

// Confirmed by dragging far enough to the right.
class SlideButton : public Script, public IDragListener {
 public:
  static constexpr float kDragScaleUpMultiplier = 1.1f;
  // Measured from where the press began, not from the button's edge.
  static constexpr float kConfirmationDragDistance = 700;

  SlideButton(Node& rootLayoutRect, Image& foregroundMask)
      : rootLayoutRect(&rootLayoutRect),
        foregroundMask(&foregroundMask),
        originalScale(rootLayoutRect.scale) {}

  bool hasClickAnimation = true;

  IEvent& OnClick() { return onClickEvent; }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override { Show(0); }
  void Show(float progress) const;
  Task<> Click();

  Node* rootLayoutRect;
  Image* foregroundMask;
  // Taken at construction, so the node needs its final scale by then. Growth is reckoned from it,
  // so repeated drags don't add up.
  Vec2 originalScale;
  Event onClickEvent;
  bool interactable = true;
  // Set from the accepted release until the listeners finish.
  bool isClicking = false;
};

}  // namespace dizerod
