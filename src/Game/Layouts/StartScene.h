#pragma once

namespace dizerod {

// The developers' edition keeps the debugger, and its map leads to the hub.
enum class Edition { Player, Developer };

// Starts the game in the current engine. Fails when an asset is missing or the configuration is wrong.
void BuildStartScene(Edition edition);

}  // namespace dizerod
