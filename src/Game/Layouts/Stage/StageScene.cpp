/*
 * Builds the node tree of a stage and ties its parts together through one GameplaySimulation. The
 * order of the steps matters: the area comes before the camera that refers to it, and both before
 * the pieces that read them from the simulation. Links between pieces are set last, when both ends
 * are there. A stage is not built until the catalogue uses the builder that is registered at the
 * bottom.
 */
#include "Engine/Scene/Camera.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/BulletPool.h"
#include "Game/Gameplay/Projectiles/GameProjectileLauncher.h"
#include "Game/Layouts/Kit.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {

namespace StageLayouts {
namespace {

// The limits are nodes under the area's own node. Left and right stand 960 to either side of it,
// so the field is 1920 wide.
GameplayArea& AddArea(Node& world) {
  Node& node = world.AddChild({.name = "gameplayArea"});
  auto& area = node.Add<GameplayArea>();
  area.topLimit = &node.AddChild();
  // So low that the smallest field, 0.8 high, just fits without scrolling.
  area.bottomLimit = &node.AddChild({.position = {0, -444}});
  area.leftLimit = &node.AddChild({.position = {-960, 0}});
  area.rightLimit = &node.AddChild({.position = {960, 0}});
  area.center = &node.AddChild();
  return area;
}

// The camera keeps a pointer to `area`, so the area has to live as long as the camera does.
GameCamera& AddCamera(Node& world, const GameplayArea& area) {
  Node& node = world.AddChild({.name = "camera"});
  auto& camera = node.Add<GameCamera>();
  camera.viewCamera = &node.Add<Camera>();
  camera.gameplayArea = &area;
  // The vertical curve below swings up three times, to 1, 0.6 and 0.25, and returns to 0 after
  // each, so the shake dies down and ends where it began.
  camera.takeDamageShakeMultiplier = 24;
  // Never downwards, where the meadow ends with the screen.
  camera.takeDamageVerticalShakeCurve = {{0, 0},     {0.12f, 1},     {0.3f, 0}, {0.48f, 0.6f},
                                         {0.66f, 0}, {0.83f, 0.25f}, {1, 0}};
  return camera;
}

Node& AddActorParent(Node& world, std::string name) {
  Node& parent = world.AddChild({.name = std::move(name)});
  parent.drawOrder = kActorOrder;
  return parent;
}

// Needs `simulation.gameplayArea`, which is copied to the launcher at the end. Bullets and
// projectiles share one inactive pool node but have separate parents.
void AddProjectilesAndBullets(Node& world, GameplaySimulation& simulation) {
  Node& pool = world.AddChild({.name = "pool", .active = false});
  Node& projectiles = AddActorParent(world, "projectiles");
  Node& bullets = AddActorParent(world, "bullets");
  simulation.bulletPool = &bullets.Add<BulletPool>(simulation, pool, bullets);
  simulation.bulletPool->templateBulletStun = {"Bullet/stun"};
  simulation.bulletPool->templateBulletDamage = {"Bullet/boss"};
  simulation.projectileLauncher = &projectiles.Add<GameProjectileLauncher>(pool, projectiles);
  simulation.projectileLauncher->gameplayArea = simulation.gameplayArea;
}

// Back to front.
void BuildStage(Node& root) {
  root.StretchOverParent();
  auto& simulation = root.Add<GameplaySimulation>();
  Node& world = root.AddChild({.name = "world"});
  simulation.gameplayArea = &AddArea(world);
  simulation.camera = &AddCamera(world, *simulation.gameplayArea);
  AddMeadow(world, simulation.camera->GetNode(), simulation);
  AddWind(world, simulation);
  AddSadBeePaths(world, simulation);
  simulation.parentSadBee = &AddActorParent(world, "sadBees");
  simulation.parentVictimBee = &AddActorParent(world, "victimBees");
  simulation.parentEnemyBee = &AddActorParent(world, "enemyBees");
  AddZunira(world, simulation);
  AddProjectilesAndBullets(world, simulation);
  Node& indicators = world.AddChild({.name = "indicators"});
  indicators.drawOrder = kWarningOrder;
  // The controls hang on the root, beside the world and not in it, which is why both levels are
  // let in below.
  AddControls(root, simulation);
  // The meadow, the actors and the controls each paint their pictures the first time they are drawn.
  LetInChildByChild(root);
  LetInChildByChild(world);

  // The bee comes from AddZunira and the shoot button from AddControls, so these links can't be
  // made any earlier.
  simulation.parentIndicatorEnemyBee = &indicators;
  simulation.projectileLauncher->projectileIndicatorParent = &indicators;
  simulation.camera->bee = simulation.bee;
  simulation.bee->bulletPool = simulation.bulletPool;
  simulation.bee->shootButton = simulation.shootButton;
}

}  // namespace
}  // namespace StageLayouts

void RegisterStageLayouts() {
  Catalog::Current().Register<GameplaySimulation>(StageLayouts::BuildStage);
  StageLayouts::RegisterCompanions();
  StageLayouts::RegisterEnemies();
  StageLayouts::RegisterProjectiles();
}

}  // namespace dizerod
