/*
 * Builds the data that one stage is played with. TryCreateGameStageData looks up the stage's
 * configuration and fills in the settings, then has the helpers convert the bees, projectiles and
 * wind and put the equipment onto the player's bee. The Add helpers and Equip change a record that
 * already exists, while the ToData conversions return a new one.
 */
#include "Game/Helpers/StageHelper.h"

#include "Game/App/Provider.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"

namespace dizerod {
namespace {

GameEnemyBeeData ToData(const GameEnemyBeeInfo& info) {
  // The runtime type decides the kind. A record of none of the three kinds ends in the error
  // below, which stops the whole stage from being built.
  if (const auto* collector = dynamic_cast<const GameEnemyBeeCollectorInfo*>(&info)) {
    return GameEnemyBeeData::CreateCollector(info.key, info.speed, *collector);
  }
  if (const auto* shooter = dynamic_cast<const GameEnemyBeeShooterInfo*>(&info)) {
    return GameEnemyBeeData::CreateShooter(info.key, info.speed, *shooter, *shooter);
  }
  if (const auto* boss = dynamic_cast<const GameEnemyBeeBossInfo*>(&info)) {
    return GameEnemyBeeData::CreateBoss(info.key, info.speed, *boss, *boss);
  }
  throw Error("There is no conversion from enemy bee info to data for type {}", TypeName(typeid(info)));
}

GameProjectileData ToData(const GameProjectileInfo& info) {
  GameProjectileData data{info};
  // The key is set on its own, after the rest has been taken from the info.
  data.key = info.key;
  return data;
}

// A null entry fails every cast and changes nothing, and so does equipment of another kind. Of two
// items of one kind the later wins: slingshots with damage 1 and then 3 leave 3.
void Equip(GameBeeData& bee, const EquipmentInfo* info) {
  if (const auto* jetpack = dynamic_cast<const JetpackItemInfo*>(info)) {
    bee.jetpackData = GameJetpackData{.speed = jetpack->incrementSpeed,
                                      .energyConsumeMultiplier = jetpack->energyConsumeMultiplier};
  } else if (const auto* gloves = dynamic_cast<const SharingGlovesItemInfo*>(info)) {
    bee.sharingGlovesData = GameSharingGlovesData{.materialMultiplier = gloves->materialMultiplier};
  } else if (const auto* slingshot = dynamic_cast<const SlingshotItemInfo*>(info)) {
    bee.slingshotData = GameSlingshotData{.shootDamage = slingshot->shootDamage,
                                          .shootCooldown = slingshot->shootCooldown,
                                          .shootSpeed = slingshot->shootSpeed,
                                          .shootDuration = slingshot->shootDuration,
                                          .bulletCount = slingshot->bulletCount,
                                          .bulletCooldown = slingshot->bulletCooldown,
                                          .bulletCooldownDelay = slingshot->bulletDelayToStartCooldown};
  } else if (const auto* shield = dynamic_cast<const ShieldItemInfo*>(info)) {
    bee.shieldData = GameShieldData{.cooldown = shield->cooldown};
  } else if (const auto* helmet = dynamic_cast<const HelmetItemInfo*>(info)) {
    bee.helmetData = GameHelmetData{.cooldown = helmet->cooldown};
  }
}

void AddBees(GameStageData& data, const GameStageInfo& stage) {
  for (const GameEnemyBeeInfo* enemy : stage.enemyBeeInfos) data.enemyBeeDataList.push_back(ToData(*enemy));
  for (const GameVictimBeeInfo* victim : stage.victimBeeInfos) {
    data.victimBeeDataList.push_back({.health = victim->health,
                                      .idleTime = victim->stateIdleTime,
                                      .minSpeed = victim->minSpeed,
                                      .maxSpeed = victim->maxSpeed,
                                      .actorTemplate = victim->actorTemplate});
  }
  // Healing time and speed come from the sad bee, waiting and idle time from the visit, so the
  // same bee can be listed again with other times.
  for (const GameStageInfo::StageSadBeeInfo& visit : stage.sadBees.sadBeeInfos) {
    data.sadBeeDataList.push_back({.timeToHeal = visit.sadBeeInfo->timeToHeal,
                                   .speed = visit.sadBeeInfo->speed,
                                   .waitDuration = visit.waitToEnterDuration,
                                   .idleDuration = visit.idleDuration,
                                   .actorTemplate = visit.sadBeeInfo->actorTemplate});
  }
}

void AddProjectilesAndWind(GameStageData& data, const GameStageInfo& stage) {
  auto& projectiles = data.projectileLauncherData.projectileDataList;
  // These records get a range for the wait between launches. Two of them with the same key make
  // the launcher throw.
  for (const GameStageInfo::StageProjectileInfo& stream : stage.stageProjectileInfos) {
    GameProjectileData& projectile = projectiles.emplace_back(ToData(*stream.projectileInfo));
    projectile.minLaunchPerSecond = stream.minLaunchPerSecond;
    projectile.maxLaunchPerSecond = stream.maxLaunchPerSecond;
  }
  // A launch time makes the launcher treat the record as a single launch, so it needs no range and
  // may share its key with others.
  for (const GameStageInfo::StageOneTimeProjectileInfo& single : stage.stageOneTimeProjectileInfos)
    projectiles.emplace_back(ToData(*single.projectileInfo)).launchTime = single.launchTime;

  for (const GameStageInfo::StageWindInfo& gust : stage.stageWindInfos) {
    GameWindData& wind = data.windDataList.emplace_back(GameWindData{*gust.windInfo});
    wind.startTime = gust.startTime;
    wind.duration = gust.duration;
  }
}

GameStageData::EndGameCondition ToData(const GameStageInfo::EndGameCondition& info) {
  GameStageData::EndGameCondition data{.collectMaterials = info.collectMaterials,
                                       .victimBeeDie = info.victimBeeDie};
  // The condition refers to an enemy by its key, the same one that ToData passes on when it
  // creates the enemy's data.
  for (const GameStageInfo::KillEnemyBeeEndGameConditionInfo& kill : info.killEnemies)
    data.killEnemies.push_back(
        {.isWinCondition = kill.isWinCondition, .enemyBeeKey = kill.enemyBeeInfo->key});
  return data;
}

}  // namespace

std::optional<GameStageData> StageHelper::TryCreateGameStageData(
    int stageId, int talkOptionIndex, const std::string& difficulty,
    const std::vector<const EquipmentInfo*>& equipmentInfos) {
  const ProviderRepository& repository = Provider::Instance().Repository();
  // This has to come before the lookups: with 10 situations, id 11 gives nothing and id 10 goes
  // on.
  if (stageId > repository.situation.Count()) return std::nullopt;
  const GameStageInfo& stage = repository.gameStage.GetStage(stageId, difficulty);
  const GameplayDebugPanel& panel = GameplayDebugPanel::Get();

  // An index outside the situation's talk options makes at() throw instead of giving an empty
  // result. Bee, camera and joystick values come from the tuning panel, not from the stage.
  GameStageData data{
      .stageId = stageId,
      .talkOptionIndex = talkOptionIndex,
      .isCorrectTalkOption = repository.GetSituation(stageId).talkOptions.at(talkOptionIndex).isCorrectChoice,
      .difficulty = difficulty,
      .areaSize = stage.areaSize,
      .timerSeconds = stage.timerSeconds,
      .beeData = {panel.Bee()},
      .cameraData = panel.camera,
      .joystickDataMap = panel.JoystickDataMap(),
      .endGameConditionData = ToData(stage.endGameConditionInfo)};
  AddBees(data, stage);
  AddProjectilesAndWind(data, stage);
  // Runs once the panel's bee values are in place, since Equip only adds to them.
  for (const EquipmentInfo* info : equipmentInfos) Equip(data.beeData, info);
  return data;
}

}  // namespace dizerod
