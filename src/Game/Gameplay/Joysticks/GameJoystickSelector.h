#pragma once

#include <map>
#include <vector>

#include "Game/Gameplay/Joysticks/Joysticks.h"

namespace dizerod {

class Button;
class Text;

// Shows and steps one joystick at a time; its button goes on to the next.
class GameJoystickSelector : public Script, public IGameUpdatable {
 public:
  Text* joystickNameText = nullptr;
  Button* changeJoystickButton = nullptr;
  std::vector<BaseJoystick*> joysticks;

  void Initialize(GameBee& bee, const std::map<std::string, JoystickData>& joystickDataMap);
  void SetJoystick(int index);

  void RunUpdate(float deltaTime) override { currentJoystick->RunUpdate(deltaTime); }
  void RunDispose() override;

 private:
  int JoystickCount() const { return static_cast<int>(joysticks.size()); }

  int joystickIndex = -1;
  BaseJoystick* currentJoystick = nullptr;
};

}  // namespace dizerod
