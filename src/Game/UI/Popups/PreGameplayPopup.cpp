/*
 * Restores a set of switches from the preferences, turns them into stage data on play, and writes
 * them back once the popup is dismissed. Show owns the whole visit: it loads the switches,
 * connects the buttons, adds the popup and waits for its end. Play asks TryGetGameStageData for a
 * stage and replaces the popup with the gameplay screen if it gets one. The remaining numbers of
 * the stage come from the gameplay debug panel.
 */
#include "Game/UI/Popups/PreGameplayPopup.h"

#include "Engine/Storage/Preferences.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {

// The one table behind both loading and storing, so a toggle added here is handled by both. The
// array size is part of the type and has to grow with it.
std::array<PreGameplayPopup::Switch, 9> PreGameplayPopup::Switches() const {
  return {{{togglePlayerCanShoot, "pregameplaypopup.playercanshoot", 1},
           {toggleEnemyBee, "pregameplaypopup.enemybee", 1},
           {toggleMaterialRed, "pregameplaypopup.material-red", 1},
           {toggleMaterialBlue, "pregameplaypopup.material-blue", 1},
           {toggleRestOnInitialAxisX, "pregameplaypopup.rest-on-initial-axis-x", 1},
           {toggleRestOnInitialAxisY, "pregameplaypopup.rest-on-initial-axis-y", 1},
           {toggleMapSize1x, "pregameplaypopup.map-size-1x", 1},
           {toggleMapSize1d5x, "pregameplaypopup.map-size-1.5x", 0},
           {toggleMapSize2x, "pregameplaypopup.map-size-2x", 0}}};
}

void PreGameplayPopup::StoreSwitches() const {
  for (const Switch& each : Switches()) Preferences::Current().SetInt(each.key, each.toggle->IsOn() ? 1 : 0);
  // Flushed once, after every switch has been set.
  Preferences::Current().Flush();
}

Task<> PreGameplayPopup::Show(CancellationToken token) {
  // Only a stored 1 means on; any other number reads as off. The fallback applies to a key that
  // has not been stored yet.
  for (const Switch& each : Switches())
    each.toggle->SetOn(Preferences::Current().GetInt(each.key, each.fallback) == 1);
  // The three scoped listeners live in this coroutine's frame and are removed when Show ends, so a
  // second Show does not store or play twice.
  const Undoer storing = PostDismissEvent().AddListener([this] { StoreSwitches(); }).Scoped();
  const Undoer closing =
      overlayButton->OnClick().AddTaskListener([this] { return Screens().RemoveScreen(*this); }).Scoped();
  const Undoer playing =
      playButton->OnClick().AddTaskVoidListener([this, token] { return Play(token); }).Scoped();

  // Begun first: of a popup that is fading out already, the wait would end before the switches are stored.
  Task<> dismissed = WaitDismiss(token);
  co_await AsyncTaskExtensions::Wait(Screens().AddTopScreen(*this), token);
  co_await dismissed;
}

Task<> PreGameplayPopup::Play(CancellationToken token) {
  const std::optional<GameStageData> stageData = TryGetGameStageData();
  // The pointer refers to the optional in this frame, which stays alive until the awaited
  // replacement has finished. Without stage data the popup simply stays open.
  if (stageData) co_await ReplaceScreen<GameplayScreen>(this, token, &*stageData);
}

std::optional<GameStageData> PreGameplayPopup::TryGetGameStageData() const {
  // Each material switch adds one projectile below, so with both off the stage would have nothing
  // to launch.
  if (!toggleMaterialRed->IsOn() && !toggleMaterialBlue->IsOn()) {
    ShowAlert("Precisa habilitar algum <b>material</b>");
    return std::nullopt;
  }

  const GameplayDebugPanel& panel = GameplayDebugPanel::Get();
  // The 1.5 switch is tested first, so it wins when the 2x switch is on as well.
  GameStageData data{.stageId = GameStageData::kSandboxStageId,
                     .isCorrectTalkOption = true,
                     .difficulty = Stages::Difficulty::Easy,
                     .areaSize = toggleMapSize1d5x->IsOn() ? 1.5f : (toggleMapSize2x->IsOn() ? 2 : 0.8f),
                     .beeData = {panel.Bee()},
                     .cameraData = panel.camera,
                     .joystickDataMap = panel.JoystickDataMap()};
  data.beeData.restOnInitialAxisX = toggleRestOnInitialAxisX->IsOn();
  data.beeData.restOnInitialAxisY = toggleRestOnInitialAxisY->IsOn();
  if (toggleEnemyBee->IsOn())
    data.enemyBeeDataList.push_back(
        GameEnemyBeeData::CreateCollector("", panel.enemyBeeSpeed, panel.enemyBee));

  // Works on a copy of the configured projectile, so the launch rates of the panel do not leak
  // into the repository.
  const auto launch = [&](const char* key) {
    GameProjectileData projectile{Provider::Instance().Repository().gameProjectile.Get(key)};
    projectile.key = key;
    projectile.minLaunchPerSecond = panel.minProjectileLaunchPerSecond;
    projectile.maxLaunchPerSecond = panel.maxProjectileLaunchPerSecond;
    data.projectileLauncherData.projectileDataList.push_back(projectile);
  };
  // The order matters to GameplayScreen::StartGame, which takes the first suitable projectile in
  // the list for the opening score.
  if (toggleMaterialRed->IsOn()) launch(Projectiles::Key::ProjectileRed);
  if (toggleMaterialBlue->IsOn()) launch(Projectiles::Key::ProjectilePolen);
  return data;
}

}  // namespace dizerod
