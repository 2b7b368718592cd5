/*
 * Prepares every joystick for the bee, then keeps one of them shown and lets the button cycle
 * through the list. Initialize must run before the first update, because only SetJoystick fills in
 * the current joystick.
 */
#include "Game/Gameplay/Joysticks/GameJoystickSelector.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Text.h"
#include "Engine/UI/Controls.h"

namespace dizerod {

void GameJoystickSelector::Initialize(GameBee& bee,
                                      const std::map<std::string, JoystickData>& joystickDataMap) {
  for (BaseJoystick* joystick : joysticks) {
    const auto data = joystickDataMap.find(joystick->Key());
    if (data == joystickDataMap.end()) throw Error("There is no joystick data with key: {}", joystick->Key());
    joystick->Initialize(bee, data->second);
    joystick->SetVisible(false);
  }
  // With no joysticks this throws, since index 0 is not below a count of 0.
  SetJoystick(0);
  // The remainder wraps around: with two joysticks, index 1 leads to 2 % 2 = 0.
  changeJoystickButton->onClick = [this] { SetJoystick((joystickIndex + 1) % JoystickCount()); };
}

void GameJoystickSelector::SetJoystick(int index) {
  if (index < 0) throw Error("Joystick index '{}' cant be less than zero", index);
  if (index >= JoystickCount()) {
    throw Error("Joystick index ({}) cant be bigger than number of joysticks ({})", index, JoystickCount());
  }
  // Both checks come before any change, so a bad index leaves the current joystick in place. There
  // is none yet on the first call.
  if (currentJoystick) currentJoystick->SetVisible(false);
  joystickIndex = index;
  currentJoystick = joysticks[static_cast<size_t>(index)];
  currentJoystick->SetVisible(true);
  joystickNameText->SetText("Joystick: " + currentJoystick->Name());
}

void GameJoystickSelector::RunDispose() {
  // Without this, a click after the end would show a joystick again.
  changeJoystickButton->onClick = nullptr;
  for (BaseJoystick* joystick : joysticks) joystick->RunDispose();
}

}  // namespace dizerod
