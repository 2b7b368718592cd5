#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Scene/Catalog.h"
#include "Engine/Tasks/Task.h"
#include "Game/Gameplay/EndGameConditions.h"
#include "Game/Gameplay/IGameUpdatable.h"
#include "Game/Metagame/Datas/RewardData.h"

namespace dizerod {

class BulletPool;
class GameBee;
class GameCamera;
class GameEnemyBeeBoss;
class GameEnemyBeeCollector;
class GameEnemyBeeShooter;
class GameIndicatorEnemyBee;
class GameJoystickSelector;
class GameplayArea;
class GameProjectileLauncher;
class GameWind;
class HealthBar;
class Image;
class MovementPathList;
class ParallaxColorMod;
class ParallaxLayer;
class VirtualButton;

// One run of a stage. Its host calls `Initialize` and `StartGameplay` once, then `RunUpdate` every frame.
class GameplaySimulation : public Script {
 public:
  struct EndGameData {
    bool hasWon = false;
  };
  // May be called again after the end, when the bee's energy ran out just before it.
  using GameFinishDelegate = std::function<void(const EndGameData&)>;

  struct Score {
    std::string materialKey;
    int amount = 0;
  };

  GameBee* bee = nullptr;
  GameJoystickSelector* joystickSelector = nullptr;
  GameProjectileLauncher* projectileLauncher = nullptr;
  GameCamera* camera = nullptr;
  GameplayArea* gameplayArea = nullptr;
  BulletPool* bulletPool = nullptr;
  MovementPathList* sadBeeMovementPathList = nullptr;
  GameWind* wind = nullptr;
  std::vector<ParallaxLayer*> parallaxLayers;
  HealthBar* energyBar = nullptr;
  Node* parentEnemyBee = nullptr;
  Node* parentVictimBee = nullptr;
  Node* parentSadBee = nullptr;
  Node* parentIndicatorEnemyBee = nullptr;
  Template<GameEnemyBeeCollector> templateEnemyBeeCollector{"GameEnemyBeeCollector"};
  Template<GameEnemyBeeShooter> templateEnemyBeeShooter{"GameEnemyBeeShooter"};
  Template<GameEnemyBeeBoss> templateEnemyBeeBoss{"GameEnemyBeeBoss"};
  Template<GameIndicatorEnemyBee> templateIndicatorEnemyBee{"GameIndicatorEnemyBee"};

  // The parts of the scene that the host keeps up to date, as it does the energy bar's value.
  VirtualButton* shootButton = nullptr;
  Image* bulletReloadingBarImage = nullptr;
  Image* bulletCountBarImage = nullptr;
  ParallaxColorMod* parallaxColorMod = nullptr;

  void Initialize(const GameStageData& stageData, GameFinishDelegate onGameFinished);
  void StartGameplay() { Play(); }
  void Play() { isRunning = true; }
  void Pause() { isRunning = false; }
  // One step of the engine's frame time.
  void RunUpdate();

  // Both are announced at once and take effect at the end of the next running step; what is removed is
  // skipped until then. Removing what has left, or is leaving, does nothing.
  void AddUpdatable(IGameUpdatable& updatable);
  void RemoveUpdatable(IGameUpdatable& updatable);
  // Those about to join, then those in play.
  std::vector<IGameUpdatable*> GetUpdatables() const;

  // Not while an event is being delivered.
  void AddEventListener(IGameEventListener& listener) { eventListeners.push_back(&listener); }
  void RemoveEventListener(IGameEventListener& listener);
  void SendEvent(const GameEvent& event);

  // An empty key stands for pollen. A score never falls below 0.
  void IncrementScore(std::string_view materialKey, int amount);
  int GetScore(std::string_view materialKey) const;
  // Materials go into the score, and the rest into the extra rewards.
  void AddReward(const RewardData& reward);
  void AddRewards(std::span<const RewardData> rewards);

  bool IsRunning() const { return isRunning; }
  bool IsFrozen() const { return isFrozen; }
  // Freezes and pauses do not count.
  float TotalTime() const { return totalTime; }
  bool HasTimer() const { return hasTimer; }
  bool HasTimerFinished() const { return hasTimer && timerSeconds <= 0; }
  float TimerSeconds() const { return timerSeconds; }
  GameBee& Bee() const { return *bee; }
  // What shooters and homing bees aim at: the last victim, or else the player.
  const Node& BeeTargetTransform() const { return *beeTargetTransform; }
  const std::vector<RewardData>& ExtraRewards() const { return extraRewards; }
  // In the order in which they were first scored.
  const std::vector<Score>& ScorePerMaterial() const { return scorePerMaterial; }

 private:
  void CreateEndGameConditions(const GameStageData::EndGameCondition& data);
  void CreateCompanions(const GameStageData& stageData);
  void CreateEnemies(const GameStageData& stageData);
  GameEnemyBee& CreateEnemy(const GameEnemyBeeData& data, bool isCorrectTalkOption);

  void StepAction(float deltaTime);
  void ApplyPendingChanges();
  void HandleEvent(const GameEvent& event);
  void OnDamage(int lostMaterial);
  void OnCollectMaterial(std::string_view materialKey, int amount);
  Task<> OnPlayerBeeEnergyGone();
  void Freeze(float duration);
  void TryFinishGameByConditions(bool forceFinish = false);
  void FinishGame(bool hasWon);

  std::vector<IGameUpdatable*> updatables;
  std::vector<IGameUpdatable*> addUpdatables;
  std::vector<IGameUpdatable*> removeUpdatables;
  std::vector<IGameUpdatable*> disposeUpdatables;
  std::vector<IGameUpdatable*> frozenUpdatables;
  std::vector<IGameEventListener*> eventListeners;
  std::vector<std::unique_ptr<IEndGameCondition>> endGameConditions;
  std::vector<RewardData> extraRewards;
  std::vector<Score> scorePerMaterial;
  bool isRunning = false;
  bool isFrozen = false;
  bool hasTimer = false;
  float totalTime = 0;
  float timerSeconds = 0;
  float freezeTotalTime = 0;
  float freezeDuration = 0;
  float freezeTakeDamageDuration = 0;
  const Node* beeTargetTransform = nullptr;
  GameFinishDelegate gameFinished;
};

}  // namespace dizerod
