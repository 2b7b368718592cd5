/*
 * Builds stage records out of small functions, each returning a fresh value that the caller may
 * change freely. Empty is the base with a bee, a camera and both joysticks; Projectile fills the
 * fields that its four kinds share, and Every turns a single launch into a repeated one. Busy puts
 * the pieces together into a full stage. Tests work out their expected results from these numbers,
 * so a change here alters what they must expect.
 */
#pragma once

#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Data/GameStageData.h"

// Stage records with round numbers, for the tests and the benchmarks.
namespace dizerod::SampleStage {

// Nothing happens in it, and flying is free.
inline GameStageData Empty() {
  GameStageData stage;
  stage.beeData.speed = 600;
  stage.beeData.restSpeed = 300;
  stage.beeData.maxEnergy = 100;
  stage.cameraData = {.minSpeedRatio = 0.5f, .minSpeedDistance = 50, .maxSpeedDistance = 150};
  stage.joystickDataMap = {{Joysticks::Key::Stick, {100}}, {Joysticks::Key::Swipe, {1}}};
  return stage;
}

// Flies level at 600, and is launched once, at the start.
inline GameProjectileData Projectile(const std::string& kind, const std::string& look, int score) {
  GameProjectileData data;
  data.key = data.projectileKey = kind;
  data.actorTemplate = "Projectile/" + look;
  data.score = score;
  // The sign of the score splits the kinds. Above 0 a projectile is collectable, has its look as
  // material key and does no harm; at 0 or below it costs 5 energy and has no material.
  data.isCollectable = score > 0;
  data.materialKey = score > 0 ? look : "";
  data.energyDamage = score > 0 ? 0 : 5;
  data.isDestroyable = true;
  // Both curve keys are 0, which keeps the flight level.
  data.movementInfos = {{.speed = 600, .curveY = {{0, 0}, {1, 0}}}};
  data.launchTime = 0;
  return data;
}

inline GameProjectileData Pollen() {
  return Projectile(Projectiles::Key::ProjectilePolen, "polen", 3);
}
inline GameProjectileData Lavender() {
  return Projectile(Projectiles::Key::ProjectileLavandaMagica, "lavanda-magica", 1);
}
inline GameProjectileData Rock() {
  return Projectile(Projectiles::Key::ProjectileRed, "rock", -2);
}
inline GameProjectileData HomingBee() {
  return Projectile(Projectiles::Key::ProjectileBee, "bee", -1);
}

// Takes the record by value, so the caller's own copy keeps its launch time.
inline GameProjectileData Every(float seconds, GameProjectileData data) {
  data.launchTime.reset();
  // Equal limits make the interval exact. Despite their names they hold seconds between launches:
  // 2.5 means one launch every 2.5 seconds.
  data.minLaunchPerSecond = data.maxLaunchPerSecond = seconds;
  data.showIndicator = true;
  return data;
}

// Held down, it is empty after 0.4 seconds, and each bullet then takes 2 seconds to come back.
inline constexpr GameSlingshotData kSlingshot{.shootDamage = 1,
                                              .shootCooldown = 0.2f,
                                              .shootSpeed = 1200,
                                              .shootDuration = 2,
                                              .bulletCount = 3,
                                              .bulletCooldown = 2,
                                              .bulletCooldownDelay = 0.5f};

// A shot costs 4 energy and a collision 7, so the energy left out of 100 tells which it was: 96 or
// 93.
inline constexpr FighterTuning kFighter{.life = 3,
                                        .shootingTime = 2,
                                        .shootSpeed = 1200,
                                        .shootDuration = 2,
                                        .shootCooldown = 0.9f,
                                        .shootMaterialDamage = 1,
                                        .shootEnergyDamage = 4,
                                        .collisionMaterialDamage = 2,
                                        .collisionEnergyDamage = 7};

inline GameEnemyBeeData Shooter() {
  return GameEnemyBeeData::CreateShooter("shooter", 600, kFighter,
                                         {.showLife = true, .restingTime = 1, .shootStunDuration = 0.5f});
}

// Idling for 3 seconds outlasts the 2 that a bullet lives, so the bullets of one attack are gone
// before the next.
inline GameEnemyBeeData Boss() {
  return GameEnemyBeeData::CreateBoss("boss", 600, kFighter,
                                      {.idleTime = 3, .bulletTemplate = "Bullet/boss"});
}

// With the default of 0 she goes for the first pollen, with 3 for the third. At 900 she outflies
// pollen, which moves at 600.
inline GameEnemyBeeData Collector(int skipProjectiles = 0) {
  return GameEnemyBeeData::CreateCollector("collector", 900,
                                           {.maxForwardDistance = 100, .skipProjectiles = skipProjectiles});
}

inline GameVictimBeeData Victim() {
  return {.health = 5, .idleTime = 0.2f, .minSpeed = 300, .maxSpeed = 400, .actorTemplate = "GameVictimBee"};
}

inline GameSadBeeData SadBee() {
  return {
      .timeToHeal = 1, .speed = 600, .waitDuration = 0.5f, .idleDuration = 3, .actorTemplate = "GameSadBee"};
}

// The forces have no sign; the direction decides which way they push. They all differ, so a change
// of speed shows which one was applied: 240 can only be the one for rocks.
inline GameWindData Gust(WindDirection direction, float startTime, float duration) {
  return {{.forceOnPlayerBee = 200,
           .forceOnMaterial = 120,
           .forceOnRocks = 240,
           .forceOnEnemyBee = 60,
           .windDirection = direction},
          startTime,
          duration};
}

// Every kind of actor and of equipment, with a bee that lasts.
inline GameStageData Busy() {
  GameStageData stage = Empty();
  // Needed for the collector's catches to reach the score.
  stage.isCorrectTalkOption = true;
  stage.beeData.maxEnergy = 1000;
  stage.beeData.jetpackData = {.speed = 100};
  stage.beeData.sharingGlovesData = {.materialMultiplier = 2};
  stage.beeData.slingshotData = kSlingshot;
  stage.beeData.shieldData = {.cooldown = 2};
  stage.beeData.helmetData = {.cooldown = 2};
  // The intervals differ, so the four kinds do not keep launching in the same frames.
  stage.projectileLauncherData.projectileDataList = {Every(0.7f, Pollen()), Every(1.3f, Rock()),
                                                     Every(1.9f, Lavender()), Every(2.3f, HomingBee())};
  // The gusts run from 5 to 7 and from 9 to 11 seconds, so neither cuts the other short.
  stage.windDataList = {Gust(WindDirection::Left, 5, 2), Gust(WindDirection::Right, 9, 2)};
  stage.enemyBeeDataList = {Collector(), Shooter(), Shooter(), Boss()};
  stage.victimBeeDataList = {Victim()};
  stage.sadBeeDataList = {SadBee()};
  return stage;
}

}  // namespace dizerod::SampleStage
