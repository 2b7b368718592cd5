#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Color.h"

// The values that a designer tunes. The configuration records and the stage record both carry them.
namespace dizerod {

struct BeeTuning {
  float speed = 0;
  float restSpeed = 0;
  float maxEnergy = 0;
  // Per unit flown under the player's control.
  float spendEnergyPerMove = 0;
  float idleSpendEnergyPerSecond = 0;
  float recoveredEnergyPerSecond = 0;
  bool restOnInitialAxisX = false;
  bool restOnInitialAxisY = false;
  // The bee shoots with its slingshot's values; these only show in the tuning panel.
  int shootDamage = 1;
  float shootCooldown = 1;
  float shootSpeed = 1400;
  float shootDuration = 10;
};

struct GameCameraData {
  float minSpeedRatio = 0;
  float minSpeedDistance = 0;
  float maxSpeedDistance = 0;
};

struct CollectorTuning {
  float maxForwardDistance = 0;
  int skipProjectiles = 0;
};

// What shooters and the boss have in common.
struct FighterTuning {
  int life = 1;
  float shootingTime = 8;
  float shootSpeed = 1200;
  float shootDuration = 4;
  float shootCooldown = 1;
  int shootMaterialDamage = 0;
  float shootEnergyDamage = 0;
  int collisionMaterialDamage = 0;
  float collisionEnergyDamage = 0;
};

struct ShooterTuning {
  bool showLife = false;
  float restingTime = 2;
  float shootStunDuration = 2;
};

struct BossTuning {
  float laughTime = 2;
  float idleTime = 2;
  float hyperBeamTime = 6;
  float hyperBeamIndicatorTime = 2;
  std::string bulletTemplate;
};

enum class RotationDirection { Left, Right, Random };

// One way for a projectile to fly. It lasts as long as its `curveY`.
struct MovementInfo {
  float speed = 0;
  float curveMultiplierX = 1;
  float curveMultiplierY = 1;
  // Factor on the horizontal speed, over the whole flight.
  Curve curveX = Curve::Constant(1);
  // Vertical offset, over this variant.
  Curve curveY;
};

struct ProjectileTuning {
  // The kind, one of Projectiles::Key.
  std::string projectileKey;
  std::string materialKey;
  bool isCollectable = false;
  bool isDestroyable = false;
  // The amount collected; for a hazard, minus the material lost.
  int score = 0;
  float energyDamage = 0;
  bool showIndicator = false;
  Color indicatorColor;
  float rotationSpeed = 0;
  RotationDirection rotationDirection = RotationDirection::Left;
  std::string actorTemplate;
  std::vector<MovementInfo> movementInfos;
  bool forceUseMovementIndex = false;
  int forcedMovementIndex = 0;
};

enum class WindDirection { Left, Right };

struct WindTuning {
  float forceOnPlayerBee = 0;
  float forceOnMaterial = 0;
  float forceOnRocks = 0;
  float forceOnEnemyBee = 0;
  WindDirection windDirection = WindDirection::Left;
};

enum class MaterialAmountMode { Less, Bigger, Equals, EqualsOrLess, EqualsOrBigger };

struct CollectMaterialEndGameConditionData {
  bool isWinCondition = false;
  bool waitTimeOut = false;
  std::string materialKey;
  int materialAmount = 0;
  MaterialAmountMode materialAmountMode = MaterialAmountMode::Less;

  bool IsMetBy(int score) const;
};

struct VictimBeeDieEndGameConditionData {
  bool isWinCondition = false;
};

}  // namespace dizerod
