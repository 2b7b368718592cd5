/*
 * Turns the loaded configuration lists into repositories that find records by key, and answers
 * look-ups that span categories or go by stage number. Initialize may run again at a restart,
 * because it reads the lists without using them up.
 */
#include "Game/App/ProviderRepository.h"

namespace dizerod {

void ProviderRepository::Initialize() {
  const auto build = []<class Repository>(Repository& repository, const ConfigInfoList& list) {
    repository = Repository(list);
  };
  build(gameBee, lists.gameBeeInfoList);
  build(gameCamera, lists.gameCameraInfoList);
  build(gameEnemyBee, lists.gameEnemyBeeInfoList);
  build(gameProjectile, lists.gameProjectileInfoList);
  build(gameProjectileLauncher, lists.gameProjectileLauncherInfoList);
  build(gameStage, lists.gameStageInfoList);
  build(joystickInfo, lists.joystickInfoList);
  // Only one such record is used, so its repository is a temporary. The pointer outlives it
  // because the record belongs to the lists.
  initialPlayerInfo = &ConfigInfoRepository<InitialPlayerInfo>(lists.initialPlayerInfoList).First();
  build(beeAvatar, lists.beeAvatarInfoList);
  build(recipe, lists.recipeInfoList);
  build(situation, lists.situationInfoList);
  build(tier, lists.tierInfoList);
  build(material, lists.materialInfoList);
  build(equipment, lists.equipmentInfoList);
  build(buttonType, lists.buttonTypeInfoList);
}

const ItemInfo& ProviderRepository::GetItemInfo(const std::string& category, const std::string& key) const {
  if (category == Items::Category::Material) return material.Get(key);
  // Other categories, recipes among them, end in the error below.
  if (category == Items::Category::Equipment) return equipment.Get(key);
  throw Error("There is no config repository for category '{}'", category);
}

const SituationInfo* ProviderRepository::TryGetSituation(int stageId) const {
  // Stage ids count from 1 and positions from 0. With 5 situations, stage 5 takes position 4,
  // while stages 0 and 6 give null.
  return stageId >= 1 && stageId <= situation.Count() ? situation.GetAll()[stageId - 1] : nullptr;
}

const SituationInfo& ProviderRepository::GetSituation(int stageId) const {
  if (const SituationInfo* info = TryGetSituation(stageId)) return *info;
  throw Error("There is no situation for stage {}", stageId);
}

}  // namespace dizerod
