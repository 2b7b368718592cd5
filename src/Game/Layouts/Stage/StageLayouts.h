#pragma once

namespace dizerod {

class GameplaySimulation;
class Node;

// The scene of a stage, "GameplaySimulation", which fills its parent, and every template that it spawns.
void RegisterStageLayouts();

namespace StageLayouts {

// Longer than the meadow takes to come in, a few of its layers a frame.
constexpr float kCurtainDelay = 0.1f;

// The pieces of the scene, each in a file of its own. They fill in the simulation's references.
void AddMeadow(Node& world, Node& camera, GameplaySimulation& simulation);
void AddWind(Node& world, GameplaySimulation& simulation);
void AddSadBeePaths(Node& world, GameplaySimulation& simulation);
void AddZunira(Node& world, GameplaySimulation& simulation);
void AddControls(Node& root, GameplaySimulation& simulation);

void RegisterCompanions();
void RegisterEnemies();
void RegisterProjectiles();

}  // namespace StageLayouts

}  // namespace dizerod
