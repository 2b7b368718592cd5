/*
 * Ties each button's tap to its fixed action: leaving the screen, switching the sound or showing a
 * tip.
 */
#include "Game/UI/General/ButtonJobs.h"

#include "Game/App/AudioManager.h"
#include "Game/App/Provider.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"
#include "KivUI/Screens/ScreenManager.h"

namespace dizerod {

void BackButton::Initialize() {
  button->OnClick().AddListener([this] {
    // The listener is added once and stays on while the script is disabled, hence the check at
    // each tap.
    if (IsEnabled()) Provider::Instance().ScreenManager().RemoveIfOnTop(Screen()).Forget();
  });
}

void SoundButton::Initialize() {
  button->OnClick().AddListener([this] {
    AudioManager& audio = Provider::Instance().AudioManager();
    audio.SetMuted(!audio.IsMuted());
    // Comes after the switch, so only a tap that turns the sound on gets this click.
    if (!audio.IsMuted()) audio.PlayClick();
    CallUpdateScreen();
  });
  // Keeps the icons right when the mute is changed from elsewhere.
  AddEventToUpdateUI(Provider::Instance().AudioManager().MutedChanged());
}

Task<> SoundButton::UpdateUI(CancellationToken /*token*/) {
  const bool isMuted = Provider::Instance().AudioManager().IsMuted();
  soundIcon->SetActive(!isMuted);
  muteIcon->SetActive(isMuted);
  return {};
}

void TipAlertButton::OnEnable() {
  buttonStopListener =
      button->OnClick().AddListener([this] { Provider::Instance().TipScreen().ShowAlertTip(message); });
}

}  // namespace dizerod
