#pragma once

#include "Engine/Graphics/Image.h"
#include "Game/UI/General/NotificationDot.h"
#include "Game/UI/General/SimpleButton.h"
#include "KivUI/Screens/UIScreenBehaviour.h"

namespace dizerod {

class MainRightBar : public UIScreenBehaviour {
 public:
  SimpleButton* settingsButton = nullptr;
  SimpleButton* inventoryButton = nullptr;
  SimpleButton* craftButton = nullptr;
  SimpleButton* beehiveButton = nullptr;

 private:
  void Initialize() override;
  template <class T>
  Task<> Open();
};

// A sector of the hub. Its state depends on its number alone.
class BeehiveSectorButton : public UIScreenBehaviour {
 public:
  enum class State { Locked, Enabled, EnabledWithNotification };

  int sectorNumber = 0;
  NotificationDot* notificationDot = nullptr;
  std::vector<Node*> lockedObjects;
  std::vector<Node*> unlockedObjects;
  SimpleButton* button = nullptr;

 private:
  void Initialize() override;
  Task<> UpdateUI(CancellationToken token) override;
  Task<> OnClick();

  State currentState = State::Locked;
};

// Drifting hexagons. Every one of them shares the offset, so the drift carries over from screen to screen.
class MainMenuBackground : public UIScreenBehaviour {
 public:
  MainMenuBackground(Image& hexagonsImage, float hexagonsSpeed)
      : hexagonsImage(&hexagonsImage), hexagonsSpeed(hexagonsSpeed) {}

 private:
  void Initialize() override;
  void OnUpdate() override;
  void UpdateHexagonsPositionY(float deltaTime = 0);

  static inline float hexagonsPositionY = 0;
  Image* hexagonsImage;
  float hexagonsSpeed;
};

}  // namespace dizerod
