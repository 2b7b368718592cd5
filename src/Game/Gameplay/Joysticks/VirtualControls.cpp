#include "Game/Gameplay/Joysticks/VirtualControls.h"

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace dizerod {

void VirtualButton::OnEnable() {
  Input::Current().actionTarget = GetNode();
}

void VirtualButton::CountFingers(int change) {
  constexpr float kPressedScale = 0.9f;
  fingers += change;
  face->scale = Vec2(IsDown() ? kPressedScale : 1);
}

void VirtualStick::OnPointerDown(const PointerEvent& event) {
  if (finger) return;
  finger = event.finger;
  restingPosition = ring->position;
  ring->SetWorldPosition(event.position);
}

void VirtualStick::OnDrag(const PointerEvent& event) {
  if (finger != event.finger) return;
  const Vec2 pull = 2.0f * ring->WorldToLocal(event.position) / ring->Size();
  SetInput(glm::length(pull) > 1 ? Normalized(pull) : pull);
}

void VirtualStick::OnPointerUp(const PointerEvent& event) {
  if (finger != event.finger) return;
  finger.reset();
  SetInput({});
  ring->position = restingPosition;
}

void VirtualStick::SetInput(Vec2 value) {
  input = value;
  knob->position = ring->Size() * input / 2.25f;
}

void VirtualSwipe::OnPointerUp(const PointerEvent& event) {
  // A touch that ends after the swipe was put away would wait here for its return.
  if (event.isCanceled || !IsRunning()) return;
  input = event.position - event.pressPosition;
  Log::Message(fmt::format("OnPointerUp [input: ({:.2f}, {:.2f})]", input->x, input->y));
}

}  // namespace dizerod
