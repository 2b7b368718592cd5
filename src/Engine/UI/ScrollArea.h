#pragma once

#include <functional>
#include <optional>

#include "Engine/Input/PointerListener.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Scrolls its content vertically under a finger, with inertia and a springy end. Its node is the
// window: it should clip its children and carry a graphic that receives touches.
class ScrollArea : public Script, public IDragListener {
 public:
  // The content hangs from the top edge of this script's node.
  explicit ScrollArea(Node& content) : content(&content) {}

  // Optional: a child of a track as tall as the window. It is hidden while everything fits.
  Node* thumb = nullptr;
  std::function<void()> onValueChanged;

  // How far the content has moved up.
  float Offset() const { return content->position.y; }
  float MaxOffset() const;
  // Also stops it.
  void SetOffset(float offset);

  // While it moves, so that the touch that stops it clicks nothing.
  bool CatchesPress() const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  void OnLayout() override;
  void MoveTo(float offset);
  float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

  Node* content;
  std::optional<int> finger;
  // The offset as if the ends did not resist, less the finger's height, when the drag began.
  float grip = 0;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace dizerod
