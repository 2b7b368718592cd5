#pragma once

#include "Game/ConfigInfos/Configuration.h"
#include "Game/ConfigInfos/GameStageInfoRepository.h"

namespace dizerod {

// The configuration, ready for look-ups.
class ProviderRepository {
 public:
  explicit ProviderRepository(Configuration lists) : lists(std::move(lists)) { Initialize(); }

  // Builds the repositories afresh. The records stay the same objects.
  void Initialize();

  // Of a material or an equipment.
  const ItemInfo& GetItemInfo(const std::string& category, const std::string& key) const;
  // None for a stage without a dialogue.
  const SituationInfo* TryGetSituation(int stageId) const;
  const SituationInfo& GetSituation(int stageId) const;

  ConfigInfoRepository<GameBeeInfo> gameBee;
  ConfigInfoRepository<GameCameraInfo> gameCamera;
  ConfigInfoRepository<GameEnemyBeeInfo> gameEnemyBee;
  ConfigInfoRepository<GameProjectileInfo> gameProjectile;
  ConfigInfoRepository<GameProjectileLauncherInfo> gameProjectileLauncher;
  GameStageInfoRepository gameStage;
  ConfigInfoRepository<JoystickInfo> joystickInfo;
  const InitialPlayerInfo* initialPlayerInfo = nullptr;
  ConfigInfoRepository<BeeAvatarInfo> beeAvatar;
  ConfigInfoRepository<RecipeInfo> recipe;
  ConfigInfoRepository<SituationInfo> situation;
  ConfigInfoRepository<TierInfo> tier;
  ConfigInfoRepository<MaterialInfo> material;
  ConfigInfoRepository<EquipmentInfo> equipment;
  ConfigInfoRepository<ButtonTypeInfo> buttonType;

 private:
  Configuration lists;
};

}  // namespace dizerod
