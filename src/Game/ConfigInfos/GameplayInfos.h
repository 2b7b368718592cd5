/*
 * Defines the records that describe play: bees, enemies, projectiles, wind and the stages that
 * bring them together. Most add a key to a tuning struct, so the same values can be handed on
 * without the record around them. GameStageInfo refers to other records by plain pointers that own
 * nothing; the configuration lists hold the records and must outlive them.
 */
#pragma once

#include "Game/ConfigInfos/MetagameInfos.h"
#include "Game/Gameplay/Data/Tuning.h"

namespace dizerod {

struct GameBeeInfo : BaseConfigInfo, BeeTuning {};

struct GameCameraInfo : BaseConfigInfo, GameCameraData {};

// The common base lets a stage keep all kinds of enemies in one list. Code that needs the kind
// finds it with a dynamic_cast.
struct GameEnemyBeeInfo : BaseConfigInfo {
  float speed = 0;
};

struct GameEnemyBeeCollectorInfo : GameEnemyBeeInfo, CollectorTuning {};

struct GameEnemyBeeShooterInfo : GameEnemyBeeInfo, FighterTuning, ShooterTuning {};

struct GameEnemyBeeBossInfo : GameEnemyBeeInfo, FighterTuning, BossTuning {
  // The member is inherited, so its default can only be changed in a constructor. A boss whose
  // record gives no life keeps 5.
  GameEnemyBeeBossInfo() { life = 5; }
};

struct GameProjectileInfo : BaseConfigInfo, ProjectileTuning {};

struct GameProjectileLauncherInfo : BaseConfigInfo {
  float minLaunchPerSecond = 0;
  float maxLaunchPerSecond = 0;
};

struct GameSadBeeInfo : BaseConfigInfo {
  float timeToHeal = 0;
  float speed = 0;
  std::string actorTemplate;
  const BeeAvatarInfo* avatarInfo = nullptr;
};

struct GameVictimBeeInfo : BaseConfigInfo {
  int health = 0;
  float stateIdleTime = 0;
  float minSpeed = 0;
  float maxSpeed = 0;
  std::string actorTemplate;
};

struct GameWindInfo : BaseConfigInfo, WindTuning {};

struct JoystickInfo : BaseConfigInfo {
  float intensity = 0;
};

// One stage in one difficulty.
struct GameStageInfo : BaseConfigInfo {
  struct StageProjectileInfo {
    float minLaunchPerSecond = 0;
    float maxLaunchPerSecond = 0;
    // Must be set in every entry: the level checks read the projectile through it without a null
    // test. The same holds for one-time projectiles.
    const GameProjectileInfo* projectileInfo = nullptr;
  };

  struct StageOneTimeProjectileInfo {
    float launchTime = 0;
    const GameProjectileInfo* projectileInfo = nullptr;
  };

  struct StageWindInfo {
    float startTime = 0;
    float duration = 0;
    const GameWindInfo* windInfo = nullptr;
  };

  struct StageSadBeeInfo {
    float waitToEnterDuration = 0;
    float idleDuration = 0;
    const GameSadBeeInfo* sadBeeInfo = nullptr;
  };

  // Groups the visitors with what the player gets for them. A material among these rewards counts
  // as a source for a collecting goal.
  struct StageSadBees {
    std::vector<StageSadBeeInfo> sadBeeInfos;
    // For healing all of them.
    std::vector<RewardInfo> helpSadBeeRewards;
    const BeeAvatarInfo* helpSadBeeAvatar = nullptr;
    std::string helpSadBeeMessage;
  };

  struct KillEnemyBeeEndGameConditionInfo {
    bool isWinCondition = false;
    // Compared by address with the enemies of the stage, so it must be the same record and not
    // just one of the same kind.
    const GameEnemyBeeInfo* enemyBeeInfo = nullptr;
  };

  // An empty list means that the stage has no condition of that kind.
  struct EndGameCondition {
    std::vector<CollectMaterialEndGameConditionData> collectMaterials;
    std::vector<KillEnemyBeeEndGameConditionInfo> killEnemies;
    std::vector<VictimBeeDieEndGameConditionData> victimBeeDie;
  };

  // Both numbers start at 1 in a valid file, so a record that leaves one out keeps 0 and fails the
  // map check.
  int chapterNumber = 0;
  int stageNumber = 0;
  std::string difficulty;
  float areaSize = 0.8f;
  float timerSeconds = 0;
  // What the map shows for this level, if anything.
  const RecipeInfo* stageRecipe = nullptr;
  // Repeats are kept, and each entry counts as one enemy when the room for shooters is checked.
  std::vector<const GameEnemyBeeInfo*> enemyBeeInfos;
  std::vector<const GameVictimBeeInfo*> victimBeeInfos;
  StageSadBees sadBees;
  std::vector<StageProjectileInfo> stageProjectileInfos;
  std::vector<StageOneTimeProjectileInfo> stageOneTimeProjectileInfos;
  std::vector<StageWindInfo> stageWindInfos;
  // At most one of each equipment type, as each reserves a slot.
  std::vector<const EquipmentInfo*> requiredEquipments;
  EndGameCondition endGameConditionInfo;
  std::vector<RewardInfo> correctTalkOptionRewards;
  std::vector<RewardInfo> wrongTalkOptionRewards;

  // Stage 2 of chapter 1 in "easy" gives "1-2-easy". Items write their levels in this form, and
  // ParseStageKey takes it apart again, so the two must change together.
  static std::string KeyOf(int chapterNumber, int stageNumber, const std::string& difficulty) {
    return fmt::format("{}-{}-{}", chapterNumber, stageNumber, difficulty);
  }

  // Refers to a list inside this record, so the result must not outlive it.
  const std::vector<RewardInfo>& GetRewardInfos(bool isCorrectTalkOption) const {
    return isCorrectTalkOption ? correctTalkOptionRewards : wrongTalkOptionRewards;
  }
};

}  // namespace dizerod
