#pragma once

#include <functional>

#include "KivConfig/ConfigInfoList.h"

namespace dizerod {

// Everything in assets/config.
struct Configuration {
  ConfigInfoList gameBeeInfoList;
  ConfigInfoList gameCameraInfoList;
  ConfigInfoList gameEnemyBeeInfoList;
  ConfigInfoList gameProjectileInfoList;
  ConfigInfoList gameProjectileLauncherInfoList;
  ConfigInfoList gameStageInfoList;
  ConfigInfoList joystickInfoList;
  ConfigInfoList initialPlayerInfoList;
  ConfigInfoList beeAvatarInfoList;
  ConfigInfoList recipeInfoList;
  ConfigInfoList situationInfoList;
  ConfigInfoList tierInfoList;
  ConfigInfoList materialInfoList;
  ConfigInfoList equipmentInfoList;
  ConfigInfoList buttonTypeInfoList;
  // Reached only through the stages.
  ConfigInfoList sadBeeInfoList;
  ConfigInfoList victimBeeInfoList;
  ConfigInfoList windInfoList;

  using ReadFile = std::function<std::string(const std::string& fileName)>;
  static std::string ReadShipped(const std::string& fileName);

  // The templates must be registered first. A mistake fails with its file, record and field.
  static Configuration Load(const ReadFile& readFile = ReadShipped);
};

}  // namespace dizerod
