/*
 * Draws random entries from a working copy of the path list and refills that copy once it is
 * empty.
 */
#include "Game/Gameplay/Bees/MovementPath.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

namespace dizerod {

void MovementPathList::Initialize() {
  for (MovementPath* path : paths) path->Initialize();
  undealt = paths;
}

const MovementPath& MovementPathList::GetNextPath() {
  if (paths.empty()) throw Error("There is no movement path");
  if (undealt.empty()) undealt = paths;
  const auto drawn = undealt.begin() + Random::Current().Range(0, static_cast<int>(undealt.size()));
  // Bound to the path itself, not to the list slot, so the erase leaves it valid.
  const MovementPath& path = **drawn;
  undealt.erase(drawn);
  return path;
}

}  // namespace dizerod
