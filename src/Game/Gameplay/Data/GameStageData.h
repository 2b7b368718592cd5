#pragma once

#include <map>
#include <optional>

#include "Game/Gameplay/Data/Tuning.h"

// Distances are in units of the play field, and times in seconds of running stage time.
namespace dizerod {

struct GameJetpackData {
  // Added to the bee's speed, and the wind force that it resists.
  float speed = 0;
  float energyConsumeMultiplier = 1;
};

struct GameSharingGlovesData {
  float materialMultiplier = 1;
};

struct GameSlingshotData {
  int shootDamage = 0;
  float shootCooldown = 0;
  float shootSpeed = 0;
  float shootDuration = 0;
  int bulletCount = 0;
  // To refill one bullet, and after a shot before the refilling starts.
  float bulletCooldown = 0;
  float bulletCooldownDelay = 0;
};

struct GameShieldData {
  float cooldown = 0;
};

struct GameHelmetData {
  float cooldown = 0;
};

struct GameBeeData : BeeTuning {
  std::optional<GameJetpackData> jetpackData;
  std::optional<GameSharingGlovesData> sharingGlovesData;
  std::optional<GameSlingshotData> slingshotData;
  std::optional<GameShieldData> shieldData;
  std::optional<GameHelmetData> helmetData;
};

struct JoystickData {
  float intensity = 0;
};

struct GameEnemyBeeData {
  std::string key;
  std::string category;
  float speed = 0;
  // Whether touching it hurts.
  bool isDamageable = false;
  // Each category reads its own.
  CollectorTuning collector;
  FighterTuning fighter;
  ShooterTuning shooter;
  BossTuning boss;

  static GameEnemyBeeData CreateCollector(std::string key, float speed, const CollectorTuning& collector);
  static GameEnemyBeeData CreateShooter(std::string key, float speed, const FighterTuning& fighter,
                                        const ShooterTuning& shooter);
  static GameEnemyBeeData CreateBoss(std::string key, float speed, const FighterTuning& fighter,
                                     const BossTuning& boss);
};

struct GameProjectileData : ProjectileTuning {
  std::string key;
  // Despite their names, the bounds of the seconds between two launches.
  float minLaunchPerSecond = 0;
  float maxLaunchPerSecond = 0;
  // Set for a projectile that is launched once instead.
  std::optional<float> launchTime;
};

struct GameProjectileLauncherData {
  std::vector<GameProjectileData> projectileDataList;
};

struct GameWindData : WindTuning {
  float startTime = 0;
  float duration = 0;

  float EndsAt() const { return startTime + duration; }
};

struct GameVictimBeeData {
  int health = 0;
  float idleTime = 0;
  float minSpeed = 0;
  float maxSpeed = 0;
  std::string actorTemplate;
};

struct GameSadBeeData {
  float timeToHeal = 0;
  float speed = 0;
  float waitDuration = 0;
  float idleDuration = 0;
  std::string actorTemplate;
};

struct KillEnemyBeeEndGameConditionData {
  bool isWinCondition = false;
  std::string enemyBeeKey;
};

// Everything about one run of a stage. The simulation reads no configuration but this.
struct GameStageData {
  struct EndGameCondition {
    std::vector<CollectMaterialEndGameConditionData> collectMaterials;
    std::vector<KillEnemyBeeEndGameConditionData> killEnemies;
    std::vector<VictimBeeDieEndGameConditionData> victimBeeDie;
  };

  static constexpr int kSandboxStageId = -1;

  int stageId = 0;
  int talkOptionIndex = 0;
  // Collectors then gather for the player, and sad bees stop to be healed.
  bool isCorrectTalkOption = false;
  std::string difficulty;
  float areaSize = 0.8f;
  // No countdown at 0 or less.
  float timerSeconds = 0;
  GameBeeData beeData;
  GameCameraData cameraData;
  GameProjectileLauncherData projectileLauncherData;
  std::vector<GameWindData> windDataList;
  std::vector<GameEnemyBeeData> enemyBeeDataList;
  std::vector<GameVictimBeeData> victimBeeDataList;
  std::vector<GameSadBeeData> sadBeeDataList;
  std::map<std::string, JoystickData> joystickDataMap;
  EndGameCondition endGameConditionData;
};

}  // namespace dizerod
