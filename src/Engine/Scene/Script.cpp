/*
 * Turns changes of a node and of the enabled flag into lifecycle callbacks: Refresh compares the
 * present state with what it last delivered, and delivers the difference.
 */
#include "Engine/Scene/Script.h"

#include "Engine/Scene/Scene.h"

namespace dizerod {

void Script::SetEnabled(bool value) {
  isEnabled = value;
  Refresh();
}

bool Script::IsDestroyed() const {
  return node->IsDestroyed();
}

CancellationToken Script::DestroyToken() const {
  return node->DestroyToken();
}

const Pinnable& Script::TaskOwner() const {
  return node->tasks;
}

void Script::Refresh() {
  // Each callback may change the node, so every condition is read afresh.
  if (node->IsActiveInHierarchy() && !std::exchange(isCreated, true)) Guarded([this] { OnCreate(); });

  if (isRunning != (isEnabled && node->IsActiveInHierarchy())) {
    isRunning = !isRunning;
    // A script that stops and starts again before the next sweep is still listed, and a second
    // entry would call it twice a frame.
    if (isRunning && !std::exchange(isListed, true)) Scene::Current().running.push_back(this);
    Guarded([this] {
      if (isRunning) {
        OnEnable();
      } else {
        OnDisable();
      }
    });
  }

  if (node->IsDestroyed() && std::exchange(isCreated, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace dizerod
