#pragma once

namespace dizerod {

class GameplaySimulation;
class Node;

// The scene of a stage, "GameplaySimulation", which fills its parent, and every template that it spawns.
void RegisterStageLayouts();

namespace StageLayouts {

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
