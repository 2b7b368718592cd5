#pragma once

#include "Game/Gameplay/Data/GameStageData.h"
#include "KivDebug/BaseDebugPanel.h"

namespace dizerod {

// More than a debugging aid: every stage takes its bee, camera and joystick tuning from here. Unedited,
// those are the configuration's values.
class GameplayDebugPanel : public BaseDebugPanel {
 public:
  static constexpr char DebugPanelName[] = "Gameplay";

  GameplayDebugPanel();
  // The registered one.
  static GameplayDebugPanel& Get();

  std::string PanelName() const override { return DebugPanelName; }
  std::vector<DebugMember> Members() override;

  IEvent& ForceStageWinEvent() { return forceStageWinEvent; }
  IEvent& ForceStageLoseEvent() { return forceStageLoseEvent; }
  void StageForceWin() { forceStageWinEvent.Call(); }
  void StageForceLose() { forceStageLoseEvent.Call(); }

  // `debugBee` while that is enabled, else the configuration's first bee.
  const BeeTuning& Bee() const;
  std::map<std::string, JoystickData> JoystickDataMap() const;

  void ResetBee();
  void ResetEnemyBee();
  void ResetProjectileLauncher();
  void ResetJoystickStick();
  void ResetJoystickSwipe();
  void ResetCamera();

  int debugBeeEnabledByInt = 0;
  BeeTuning debugBee;
  float enemyBeeSpeed = 0;
  CollectorTuning enemyBee;
  float minProjectileLaunchPerSecond = 0;
  float maxProjectileLaunchPerSecond = 0;
  float joystickStickIntensity = 0;
  float joystickSwipeIntensity = 0;
  GameCameraData camera;

 private:
  template <class T>
  DebugValue<T> BeeValue(T BeeTuning::*field);

  Event forceStageWinEvent;
  Event forceStageLoseEvent;
};

}  // namespace dizerod
