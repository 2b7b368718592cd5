/*
 * Builds enemy records per category, filling in the tuning that the category uses and leaving the
 * rest at its defaults.
 */
#include "Game/Gameplay/Data/GameStageData.h"

#include "Game/Constants/Constants.h"

namespace dizerod {

GameEnemyBeeData GameEnemyBeeData::CreateCollector(std::string key, float speed,
                                                   const CollectorTuning& collector) {
  // isDamageable stays false, so GameVictimBee takes no damage from touching a collector.
  return {.key = std::move(key),
          .category = EnemyBees::Category::Collector,
          .speed = speed,
          .collector = collector};
}

GameEnemyBeeData GameEnemyBeeData::CreateShooter(std::string key, float speed, const FighterTuning& fighter,
                                                 const ShooterTuning& shooter) {
  // Designated initializers must follow the order in which the struct declares its fields, so
  // reordering those means reordering these.
  return {.key = std::move(key),
          .category = EnemyBees::Category::Shooter,
          .speed = speed,
          .isDamageable = true,
          .fighter = fighter,
          .shooter = shooter};
}

GameEnemyBeeData GameEnemyBeeData::CreateBoss(std::string key, float speed, const FighterTuning& fighter,
                                              const BossTuning& boss) {
  return {.key = std::move(key),
          .category = EnemyBees::Category::Boss,
          .speed = speed,
          .isDamageable = true,
          .fighter = fighter,
          .boss = boss};
}

}  // namespace dizerod
