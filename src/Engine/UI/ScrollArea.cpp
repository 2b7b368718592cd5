/*
 * Moves a content node up and down inside a window and places a scroll thumb to match. A drag
 * records the finger and a grip, and each later drag event turns the finger's height back into an
 * offset. The frame update measures speed while a finger holds on and coasts or springs back once
 * it has let go. Everything that moves the content goes through MoveTo, which reports real changes
 * only.
 */
#include "Engine/UI/ScrollArea.h"

#include "Engine/Core/Clock.h"

namespace dizerod {
namespace {

// Per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 60;
// The share of the finger's movement that the content follows past its end.
constexpr float kGive = 0.3f;
constexpr float kMinThumbHeight = 60;

}  // namespace

float ScrollArea::MaxOffset() const {
  return std::max(content->Size().y - GetNode().Size().y, 0.0f);
}

void ScrollArea::SetOffset(float offset) {
  velocity = 0;
  MoveTo(offset);
}

void ScrollArea::MoveTo(float offset) {
  if (std::exchange(content->position.y, offset) != offset && onValueChanged) onValueChanged();
}

bool ScrollArea::CatchesPress() const {
  return std::max(std::abs(velocity), std::abs(Overshoot(Offset())) * kSpring) >= kRestingSpeed;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  if (finger) return;
  finger = event.finger;
  // Undoes the resistance that OnDrag will apply, so the content doesn't jump when caught past its
  // end. Held 30 past, it adds 70, and OnDrag turns 100 past into 30 again.
  grip = Offset() + Overshoot(Offset()) * (1 / kGive - 1) - GetNode().WorldToLocal(event.position).y;
  lastOffset = Offset();
  velocity = 0;
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (finger != event.finger) return;
  const float wanted = grip + GetNode().WorldToLocal(event.position).y;
  MoveTo(wanted - Overshoot(wanted) * (1 - kGive));
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
  if (finger == event.finger) finger.reset();
}

void ScrollArea::OnUpdate() {
  const float deltaTime = Clock::Current().Delta();
  if (deltaTime <= 0) return;
  if (finger) {
    const float current = (Offset() - std::exchange(lastOffset, Offset())) / deltaTime;
    // A finger that rests before lifting lets the speed fade, so the content isn't flung.
    velocity = Lerp(velocity, current, Clamp01(kVelocitySmoothing * deltaTime));
    return;
  }

  const float overshoot = Overshoot(Offset());
  velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * deltaTime);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // The last unit is covered in one step, as a proportional pull would never quite arrive.
  const float pullBack = std::abs(overshoot) < 1 ? overshoot : overshoot * Clamp01(kSpring * deltaTime);
  MoveTo(Offset() + velocity * deltaTime - pullBack);
}

void ScrollArea::OnLayout() {
  if (!thumb) return;
  thumb->isHidden = MaxOffset() <= 0;
  if (thumb->isHidden) return;
  const Rect track = thumb->Parent()->LocalRect();
  const float height = std::max(track.Height() * GetNode().Size().y / content->Size().y, kMinThumbHeight);
  // The early return above keeps MaxOffset() from being a zero divisor.
  const float top = track.max.y - (track.Height() - height) * Clamp01(Offset() / MaxOffset());
  thumb->size.y = height;
  thumb->SetLocalPosition({thumb->LocalPosition().x, top - height * (1 - thumb->pivot.y)});
}

}  // namespace dizerod
