#pragma once

#include "Engine/UI/Controls.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/UI/General/SimpleButton.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

// The developers' sandbox: a test stage built from nine switches, which are kept between openings.
class PreGameplayPopup : public UIPopupScreen<> {
 public:
  SimpleButton* overlayButton = nullptr;
  SimpleButton* playButton = nullptr;
  Toggle* togglePlayerCanShoot = nullptr;
  Toggle* toggleEnemyBee = nullptr;
  Toggle* toggleMaterialRed = nullptr;
  Toggle* toggleMaterialBlue = nullptr;
  Toggle* toggleRestOnInitialAxisX = nullptr;
  Toggle* toggleRestOnInitialAxisY = nullptr;
  Toggle* toggleMapSize1x = nullptr;
  Toggle* toggleMapSize1d5x = nullptr;
  Toggle* toggleMapSize2x = nullptr;

  // Adds itself, and ends when it has been dismissed.
  Task<> Show(CancellationToken token);
  // Tells the developer why, when there is none.
  std::optional<GameStageData> TryGetGameStageData() const;

 private:
  struct Switch {
    Toggle* toggle;
    const char* key;
    int fallback;
  };

  std::array<Switch, 9> Switches() const;
  void StoreSwitches() const;
  Task<> Play(CancellationToken token);
};

}  // namespace dizerod
