/*
 * Holds editable copies of gameplay tuning and hands them out. Construction fills each copy from
 * the configuration through the Reset methods, and `Members` binds the fields to rows that a
 * debugger can show and edit. Readers go through `Get`, then `Bee`, `JoystickDataMap` or the
 * public fields. The bee alone has a switch: its edited copy counts only while
 * `debugBeeEnabledByInt` is above zero, whereas the other fields have no such switch.
 */
#include "Game/DebugPanels/GameplayDebugPanel.h"

#include "Game/App/Provider.h"
#include "KivDebug/Debugger.h"

namespace dizerod {

// Every reset reads the repository through `Provider`, so the configuration has to be available
// before the panel is built.
GameplayDebugPanel::GameplayDebugPanel() {
  ResetBee();
  ResetEnemyBee();
  ResetProjectileLauncher();
  ResetJoystickStick();
  ResetJoystickSwipe();
  ResetCamera();
}

GameplayDebugPanel& GameplayDebugPanel::Get() {
  // The result is dereferenced unchecked, so the panel must be registered under this name before
  // the first call. A panel of another type under the name makes the cast throw `std::bad_cast`.
  return dynamic_cast<GameplayDebugPanel&>(*Debugger::GetDebugPanel(DebugPanelName));
}

// The choice is made at the time of the call. A reference kept from earlier goes on pointing at
// the same bee even if the switch is changed afterwards.
const BeeTuning& GameplayDebugPanel::Bee() const {
  if (debugBeeEnabledByInt > 0) return debugBee;
  return Provider::Instance().Repository().gameBee.First();
}

// Builds a new map on each call, so a caller holds a snapshot and later edits don't reach it.
std::map<std::string, JoystickData> GameplayDebugPanel::JoystickDataMap() const {
  return {{Joysticks::Key::Stick, {joystickStickIntensity}},
          {Joysticks::Key::Swipe, {joystickSwipeIntensity}}};
}

// Reads go through `Bee()` but writes land in `debugBee`. With the switch at 0, writing a speed of
// 700 still shows the configured speed; setting the switch to 1 then shows 700. The member pointer
// lets one function serve fields of different types.
template <class T>
DebugValue<T> GameplayDebugPanel::BeeValue(T BeeTuning::*field) {
  return {[this, field] { return Bee().*field; }, [this, field](T value) { debugBee.*field = value; }};
}

std::vector<DebugMember> GameplayDebugPanel::Members() {
  // The lambdas capture `this`, so these rows must not be used after the panel is gone.
  return {
      {"Stage", "Force Win", [this] { StageForceWin(); }},
      {"Stage", "Force Lose", [this] { StageForceLose(); }},
      {"Bee", "Enabled (0: false | 1: true)", ValueOf(debugBeeEnabledByInt)},
      {"Bee", "Speed", BeeValue(&BeeTuning::speed)},
      {"Bee", "Rest Speed", BeeValue(&BeeTuning::restSpeed)},
      {"Bee", "Max Energy", BeeValue(&BeeTuning::maxEnergy)},
      {"Bee", "Spend Energy Per Move", BeeValue(&BeeTuning::spendEnergyPerMove)},
      {"Bee", "Idle Spend Energy Per Second", BeeValue(&BeeTuning::idleSpendEnergyPerSecond)},
      {"Bee", "Recovered Energy Per Second", BeeValue(&BeeTuning::recoveredEnergyPerSecond)},
      {"Bee", "Rest On Initial Axis X", BeeValue(&BeeTuning::restOnInitialAxisX)},
      {"Bee", "Rest On Initial Axis Y", BeeValue(&BeeTuning::restOnInitialAxisY)},
      {"Bee", "Shoot Damage", BeeValue(&BeeTuning::shootDamage)},
      {"Bee", "Shoot Cooldown", BeeValue(&BeeTuning::shootCooldown)},
      {"Bee", "Shoot Speed", BeeValue(&BeeTuning::shootSpeed)},
      {"Bee", "Shoot Duration", BeeValue(&BeeTuning::shootDuration)},
      {"Bee", "Reset", [this] { ResetBee(); }},
      {"Enemy Bee", "Speed", ValueOf(enemyBeeSpeed)},
      {"Enemy Bee", "Max Forward Distance", ValueOf(enemyBee.maxForwardDistance)},
      {"Enemy Bee", "Skip Projectiles", ValueOf(enemyBee.skipProjectiles)},
      {"Enemy Bee", "Reset", [this] { ResetEnemyBee(); }},
      {"Projectile Launcher", "Min Launch Per Second", ValueOf(minProjectileLaunchPerSecond)},
      {"Projectile Launcher", "Max Launch Per Second", ValueOf(maxProjectileLaunchPerSecond)},
      {"Projectile Launcher", "Reset", [this] { ResetProjectileLauncher(); }},
      {"Joystick - Stick", "Intensity", ValueOf(joystickStickIntensity)},
      {"Joystick - Stick", "Reset", [this] { ResetJoystickStick(); }},
      {"Joystick - Swipe", "Intensity", ValueOf(joystickSwipeIntensity)},
      {"Joystick - Swipe", "Reset", [this] { ResetJoystickSwipe(); }},
      {"Camera", "Min Speed Ratio", ValueOf(camera.minSpeedRatio)},
      {"Camera", "Min Speed Distance", ValueOf(camera.minSpeedDistance)},
      {"Camera", "Max Speed Distance", ValueOf(camera.maxSpeedDistance)},
      {"Camera", "Reset", [this] { ResetCamera(); }},
  };
}

// How the bee rests is left as it is.
void GameplayDebugPanel::ResetBee() {
  // `std::exchange` loads the configured bee and hands back the old values in one step, so the
  // three rest fields can be restored below.
  const BeeTuning previous = std::exchange(debugBee, Provider::Instance().Repository().gameBee.First());
  debugBee.restSpeed = previous.restSpeed;
  debugBee.restOnInitialAxisX = previous.restOnInitialAxisX;
  debugBee.restOnInitialAxisY = previous.restOnInitialAxisY;
  NotifyReset();
}

void GameplayDebugPanel::ResetEnemyBee() {
  // Takes the first entry that is a collector by its runtime type and ignores later ones. A
  // configuration without a collector ends in the throw, which also makes the constructor fail.
  for (const GameEnemyBeeInfo* info : Provider::Instance().Repository().gameEnemyBee.GetAll()) {
    if (const auto* collector = dynamic_cast<const GameEnemyBeeCollectorInfo*>(info)) {
      enemyBeeSpeed = collector->speed;
      enemyBee = *collector;
      return NotifyReset();
    }
  }
  throw Error("There is no config info for GameEnemyBeeCollectorInfo");
}

void GameplayDebugPanel::ResetProjectileLauncher() {
  const GameProjectileLauncherInfo& info = Provider::Instance().Repository().gameProjectileLauncher.First();
  minProjectileLaunchPerSecond = info.minLaunchPerSecond;
  maxProjectileLaunchPerSecond = info.maxLaunchPerSecond;
  // Notifies only after both values are in place, as the other resets do, so whoever reacts sees
  // the new ones.
  NotifyReset();
}

void GameplayDebugPanel::ResetJoystickStick() {
  // Joysticks are looked up by key, not by position, so their order in the configuration doesn't
  // matter.
  joystickStickIntensity =
      Provider::Instance().Repository().joystickInfo.Get(Joysticks::Key::Stick).intensity;
  NotifyReset();
}

void GameplayDebugPanel::ResetJoystickSwipe() {
  joystickSwipeIntensity =
      Provider::Instance().Repository().joystickInfo.Get(Joysticks::Key::Swipe).intensity;
  NotifyReset();
}

void GameplayDebugPanel::ResetCamera() {
  camera = Provider::Instance().Repository().gameCamera.First();
  NotifyReset();
}

}  // namespace dizerod
