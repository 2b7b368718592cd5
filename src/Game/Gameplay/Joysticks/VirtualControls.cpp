/*
 * Turns raw pointer events into a held button, a stick with a pull of at most 1, and a swipe.
 * Movements within the drag threshold count as trembling, so resting fingers do not steer.
 */
#include "Game/Gameplay/Joysticks/VirtualControls.h"

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace dizerod {
namespace {

bool IsTremble(Vec2 movement) {
  return glm::length(movement) <= Input::kDragThreshold;
}

}  // namespace

void VirtualButton::OnEnable() {
  Input::Current().actionTarget = GetNode();
}

void VirtualButton::CountFingers(int change) {
  constexpr float kPressedScale = 0.9f;
  // Counting keeps the button down when one of two fingers lifts.
  fingers += change;
  face->scale = Vec2(IsDown() ? kPressedScale : 1);
}

void VirtualStick::OnPointerDown(const PointerEvent& event) {
  // Every finger is recorded, even if another steers, because it may take over later in OnDrag.
  fingers[event.finger] = {.centre = event.position, .position = event.position};
  if (!steering) GiveTo(event.finger);
}

void VirtualStick::OnDrag(const PointerEvent& event) {
  Finger& finger = fingers.at(event.finger);
  finger.position = event.position;
  const Vec2 offset = finger.position - finger.centre;
  // Half the ring's size is a full pull: on a ring 200 wide, an offset of 50 gives 0.5.
  const Vec2 pull = 2.0f * offset / ring->Size();
  if (steering != event.finger) {
    // The pull is not yet capped here, so a finger dragged beyond the ring can win even against a
    // full input of 1.
    if (IsTremble(offset) || glm::length(pull) <= glm::length(input)) return;
    GiveTo(event.finger);
  }
  SetInput(glm::length(pull) > 1 ? Normalized(pull) : pull);

  if (IsTremble(finger.position - lastStir)) return;
  lastStir = finger.position;
  RecentreIdleFingers();
}

void VirtualStick::OnPointerUp(const PointerEvent& event) {
  fingers.erase(event.finger);
  if (steering != event.finger) return;
  // Reset before recentring, so that all remaining fingers count as idle and must pull anew to
  // steer.
  steering.reset();
  RecentreIdleFingers();
  SetInput({});
  ring->position = restingPosition;
}

void VirtualStick::GiveTo(int finger) {
  steering = finger;
  lastStir = fingers.at(finger).centre;
  ring->SetWorldPosition(lastStir);
}

// Or the slow slipping of a resting finger would add up to a pull.
void VirtualStick::RecentreIdleFingers() {
  for (auto& [id, finger] : fingers) {
    if (id != steering) finger.centre = finger.position;
  }
}

void VirtualStick::SetInput(Vec2 value) {
  input = value;
  // At full input the knob's shift is about 0.44 of the ring's size, just short of the edge at
  // 0.5.
  knob->position = ring->Size() * input / 2.25f;
}

void VirtualSwipe::OnPointerUp(const PointerEvent& event) {
  // A touch that ends after the swipe was put away would wait here for its return.
  if (event.isCanceled || !IsRunning()) return;
  const Vec2 swipe = event.position - event.pressPosition;
  if (IsTremble(swipe)) return;
  input = swipe;
  Log::Message(fmt::format("OnPointerUp [input: ({:.2f}, {:.2f})]", input->x, input->y));
}

}  // namespace dizerod
