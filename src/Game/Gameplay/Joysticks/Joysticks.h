#pragma once

#include <string>

#include "Engine/Scene/Script.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/IGameUpdatable.h"

namespace dizerod {

class GameBee;
class VirtualStick;
class VirtualSwipe;

// Turns what a touch widget recorded into movements of the bee. It shares its node with that widget.
class BaseJoystick : public Script, public IGameUpdatable {
 public:
  virtual std::string Key() const = 0;
  std::string Name() const;

  void Initialize(GameBee& steeredBee, const JoystickData& data);
  void SetVisible(bool isVisible);
  void RunDispose() override { SetVisible(false); }

 protected:
  GameBee* bee = nullptr;
  float intensity = 0;
};

// The bee flies the way the knob is pulled, and the faster the farther.
class JoystickStick : public BaseJoystick {
 public:
  const VirtualStick* virtualStick = nullptr;

  std::string Key() const override;
  void RunUpdate(float deltaTime) override;
};

// Each swipe sends the bee off by its length.
class JoystickSwipe : public BaseJoystick {
 public:
  const VirtualSwipe* virtualSwipe = nullptr;

  std::string Key() const override;
  void RunUpdate(float deltaTime) override;
};

}  // namespace dizerod
