/*
 * Translates the recorded touch input into MoveTo and StopMoving calls on the bee, once per
 * update. The stick gives a new target each frame, while a swipe gives one and lets the flight run
 * out.
 */
#include "Game/Gameplay/Joysticks/Joysticks.h"

#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"

namespace dizerod {

std::string BaseJoystick::Name() const {
  return Joysticks::Name::GetName(Key());
}

void BaseJoystick::Initialize(GameBee& steeredBee, const JoystickData& data) {
  bee = &steeredBee;
  intensity = data.intensity;
}

void BaseJoystick::SetVisible(bool isVisible) {
  GetNode().SetActive(isVisible);
}

std::string JoystickStick::Key() const {
  return Joysticks::Key::Stick;
}

void JoystickStick::RunUpdate(float /*deltaTime*/) {
  if (!virtualStick->IsDragging()) return bee->StopMoving();
  const Vec2 input = virtualStick->Input();
  // The target is measured from where the bee is now, so it keeps moving ahead while the stick is
  // held. An input of (0.5, 0) with intensity 4 aims 2 units ahead and passes 0.5 as the second
  // argument.
  bee->MoveTo(bee->Position() + input * intensity, glm::length(input));
}

std::string JoystickSwipe::Key() const {
  return Joysticks::Key::Swipe;
}

void JoystickSwipe::RunUpdate(float /*deltaTime*/) {
  if (virtualSwipe->HasInput()) {
    bee->MoveTo(bee->Position() + virtualSwipe->Input() * intensity, 1, true);
  } else if (!bee->IsMoving()) {
    bee->StopMoving();
  }
}

}  // namespace dizerod
