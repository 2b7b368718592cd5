#include "Game/Helpers/StageHelper.h"

#include "Game/App/Provider.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"

namespace dizerod {
namespace {

GameEnemyBeeData ToData(const GameEnemyBeeInfo& info) {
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

void Equip(GameBeeData& bee, const EquipmentInfo* info) {
  if (const auto* jetpack = dynamic_cast<const JetpackItemInfo*>(info)) {
    bee.jetpackData = {jetpack->incrementSpeed, jetpack->energyConsumeMultiplier};
  } else if (const auto* gloves = dynamic_cast<const SharingGlovesItemInfo*>(info)) {
    bee.sharingGlovesData = GameSharingGlovesData{gloves->materialMultiplier};
  } else if (const auto* slingshot = dynamic_cast<const SlingshotItemInfo*>(info)) {
    bee.slingshotData = {slingshot->shootDamage,
                         slingshot->shootCooldown,
                         slingshot->shootSpeed,
                         slingshot->shootDuration,
                         slingshot->bulletCount,
                         slingshot->bulletCooldown,
                         slingshot->bulletDelayToStartCooldown};
  } else if (const auto* shield = dynamic_cast<const ShieldItemInfo*>(info)) {
    bee.shieldData = GameShieldData{shield->cooldown};
  } else if (const auto* helmet = dynamic_cast<const HelmetItemInfo*>(info)) {
    bee.helmetData = GameHelmetData{helmet->cooldown};
  }
}

void AddActors(GameStageData& data, const GameStageInfo& stage) {
  for (const GameEnemyBeeInfo* enemy : stage.enemyBeeInfos) data.enemyBeeDataList.push_back(ToData(*enemy));
  for (const GameVictimBeeInfo* victim : stage.victimBeeInfos) {
    data.victimBeeDataList.push_back(
        {victim->health, victim->stateIdleTime, victim->minSpeed, victim->maxSpeed, victim->actorTemplate});
  }
  for (const auto& [waitDuration, idleDuration, sad] : stage.sadBees.sadBeeInfos) {
    data.sadBeeDataList.push_back(
        {sad->timeToHeal, sad->speed, waitDuration, idleDuration, sad->actorTemplate});
  }

  auto& projectiles = data.projectileLauncherData.projectileDataList;
  for (const auto& [min, max, info] : stage.stageProjectileInfos)
    projectiles.push_back({*info, info->key, min, max});
  for (const auto& [time, info] : stage.stageOneTimeProjectileInfos)
    projectiles.push_back({*info, info->key, 0, 0, time});
  for (const auto& [start, duration, info] : stage.stageWindInfos)
    data.windDataList.push_back({*info, start, duration});
}

GameStageData::EndGameCondition ToData(const GameStageInfo::EndGameCondition& info) {
  GameStageData::EndGameCondition data{.collectMaterials = info.collectMaterials,
                                       .victimBeeDie = info.victimBeeDie};
  for (const auto& [isWinCondition, enemy] : info.killEnemies)
    data.killEnemies.push_back({isWinCondition, enemy->key});
  return data;
}

}  // namespace

std::optional<GameStageData> StageHelper::TryCreateGameStageData(
    int stageId, int talkOptionIndex, const std::string& difficulty,
    const std::vector<const EquipmentInfo*>& equipmentInfos) {
  const ProviderRepository& repository = Provider::Instance().Repository();
  if (stageId > repository.situation.Count()) return std::nullopt;
  const GameStageInfo& stage = repository.gameStage.GetStage(stageId, difficulty);
  const GameplayDebugPanel& panel = GameplayDebugPanel::Get();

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
  AddActors(data, stage);
  for (const EquipmentInfo* info : equipmentInfos) Equip(data.beeData, info);
  return data;
}

}  // namespace dizerod
