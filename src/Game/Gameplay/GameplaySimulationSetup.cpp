/*
 * Builds a stage from its data: sets up the player's surroundings, creates companions and enemies
 * from templates, and queues them all as updatables. The order carries meaning, because end
 * conditions must be listening before actors join, and victims must exist before the shooters that
 * aim at them. Actors are set up before they are added, since adding announces them to the
 * listeners at once.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Bees/MovementPath.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeCollector.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"
#include "Game/Gameplay/Enemies/GameIndicatorEnemyBee.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Field/GameWind.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/Field/Parallax.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Joysticks/GameJoystickSelector.h"
#include "Game/Gameplay/Projectiles/GameProjectileLauncher.h"

namespace dizerod {

// Updatables step in the order in which they are added here: the joystick steers before the bee moves,
// and the camera follows after.
void GameplaySimulation::Initialize(const GameStageData& stageData, GameFinishDelegate onGameFinished) {
  gameFinished = std::move(onGameFinished);
  gameplayArea->SetSize(stageData.areaSize);
  // A stage time of 0 or less means no timer, and HasTimerFinished then stays false.
  hasTimer = stageData.timerSeconds > 0;
  timerSeconds = stageData.timerSeconds;
  // The player is the target unless CreateCompanions puts a victim in its place.
  beeTargetTransform = &bee->GetNode();

  camera->Initialize(stageData.cameraData);
  bee->Initialize(
      *this, stageData.beeData, [this] { OnPlayerBeeEnergyGone().Forget(); },
      [this](const GameBee::CollectMaterialData& data) { OnCollectMaterial(data.materialKey, data.amount); });
  // Must come before CreateCompanions, which takes a path from this list for each sad bee.
  sadBeeMovementPathList->Initialize();
  // Conditions that listen are registered here, so they hear of every updatable added below.
  CreateEndGameConditions(stageData.endGameConditionData);
  joystickSelector->Initialize(*bee, stageData.joystickDataMap);
  // Adding only queues: the launcher takes first place in the stepping order now, though its
  // Initialize comes further down. The first running frame merges the queue at its end, so
  // stepping starts with the next one.
  AddUpdatable(*projectileLauncher);
  AddUpdatable(*joystickSelector);
  AddUpdatable(*bee);
  AddUpdatable(*camera);

  CreateCompanions(stageData);
  CreateEnemies(stageData);
  projectileLauncher->Initialize(stageData.projectileLauncherData, *this, *camera);
  wind->Setup(*this, *camera, stageData.windDataList);
  AddUpdatable(*wind);
  for (ParallaxLayer* layer : parallaxLayers) AddUpdatable(*layer);
  AddUpdatable(*energyBar);

  // A hit holds the action for as long as the bee's Hit clip lasts.
  freezeTakeDamageDuration = bee->animator->GetClip("Hit").Length();
  // The camera goes on stepping through a freeze, such as the one OnDamage pairs with a shake of
  // equal duration. It is in both lists, but a frame walks only one of them.
  frozenUpdatables.push_back(camera);
}

void GameplaySimulation::CreateEndGameConditions(const GameStageData::EndGameCondition& data) {
  for (const auto& each : data.collectMaterials)
    endGameConditions.push_back(std::make_unique<CollectMaterialEndGameCondition>(each));
  for (const auto& each : data.killEnemies)
    endGameConditions.push_back(std::make_unique<KillEnemyBeeEndGameCondition>(each));
  for (const auto& each : data.victimBeeDie)
    endGameConditions.push_back(std::make_unique<VictimBeeDieEndGameCondition>(each));
  // The listener list holds plain pointers. They stay valid because endGameConditions owns the
  // conditions on the heap for as long as the simulation lives.
  for (const auto& condition : endGameConditions) {
    if (auto* listener = dynamic_cast<IGameEventListener*>(condition.get())) AddEventListener(*listener);
  }
}

void GameplaySimulation::CreateCompanions(const GameStageData& stageData) {
  for (const GameVictimBeeData& data : stageData.victimBeeDataList) {
    GameVictimBee& victim = Template<GameVictimBee>{data.actorTemplate}.Instantiate(*parentVictimBee);
    victim.Setup(*this, data);
    AddUpdatable(victim);
    // Each victim replaces the one before, so with two of them the second ends up as the target.
    beeTargetTransform = &victim.GetNode();
  }
  for (const GameSadBeeData& data : stageData.sadBeeDataList) {
    GameSadBee& sadBee = Template<GameSadBee>{data.actorTemplate}.Instantiate(*parentSadBee);
    sadBee.Setup(data, *this, *gameplayArea, sadBeeMovementPathList->GetNextPath(),
                 stageData.isCorrectTalkOption);
    AddUpdatable(sadBee);
  }
}

void GameplaySimulation::CreateEnemies(const GameStageData& stageData) {
  for (const GameEnemyBeeData& data : stageData.enemyBeeDataList) {
    GameEnemyBee& enemy = CreateEnemy(data, stageData.isCorrectTalkOption);
    GameIndicatorEnemyBee& indicator = templateIndicatorEnemyBee.Instantiate(*parentIndicatorEnemyBee);
    indicator.Setup(*this, enemy, *camera);
    // The enemy is queued ahead of its indicator, so in each step the indicator runs after the
    // enemy has moved.
    AddUpdatable(enemy);
    AddUpdatable(indicator);
  }
}

GameEnemyBee& GameplaySimulation::CreateEnemy(const GameEnemyBeeData& data, bool isCorrectTalkOption) {
  if (data.category == EnemyBees::Category::Collector) {
    GameEnemyBeeCollector& collector = templateEnemyBeeCollector.Instantiate(*parentEnemyBee);
    collector.Setup(*this, *gameplayArea, data, isCorrectTalkOption);
    return collector;
  }
  if (data.category == EnemyBees::Category::Shooter) {
    GameEnemyBeeShooter& shooter = templateEnemyBeeShooter.Instantiate(*parentEnemyBee);
    shooter.Setup(*this, *beeTargetTransform, *bulletPool, *gameplayArea, data);
    return shooter;
  }
  if (data.category == EnemyBees::Category::Boss) {
    GameEnemyBeeBoss& boss = templateEnemyBeeBoss.Instantiate(*parentEnemyBee);
    // The boss is given the player's own node, even in a stage where shooters aim at a victim.
    boss.Setup(*this, bee->GetNode(), *bulletPool, *gameplayArea, data);
    return boss;
  }
  throw Error("There is no template for enemy bee category {}", data.category);
}

}  // namespace dizerod
