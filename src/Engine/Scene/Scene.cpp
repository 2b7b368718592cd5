/*
 * Calls the frame callbacks of the running scripts and frees destroyed subtrees once nothing pins
 * them. A script that stops stays in the running list, where it is skipped, until FreeDestroyed
 * sweeps it out. A destroyed subtree waits as a grave, first for its tasks to end and then for its
 * remaining pins to go.
 */
#include "Engine/Scene/Scene.h"

namespace dizerod {
namespace {

bool HoldsAnywhere(const Node& node, bool (*condition)(const Node&)) {
  const auto children = node.Children();
  return condition(node) || std::any_of(children.begin(), children.end(), [condition](const auto& child) {
           return HoldsAnywhere(*child, condition);
         });
}

bool HasRefs(const Node& subtree) {
  return HoldsAnywhere(subtree, [](const Node& node) { return node.IsPinned(); });
}

}  // namespace

Scene::Scene() : root(new Node(nullptr, {.name = "Root"})) {}

// Scripts and graves may pin each other's nodes, so the nodes go last.
Scene::~Scene() {
  FreeScripts(*root);
  for (Grave& grave : graves) {
    FreeScripts(*grave.subtree);
    grave.formerParent = {};
  }
}

void Scene::FreeScripts(Node& node) {
  node.scripts.clear();
  for (const auto& child : node.children) FreeScripts(*child);
}

bool Scene::HasTasks(const Node& subtree) {
  return HoldsAnywhere(subtree, [](const Node& node) { return node.tasks.IsPinned(); });
}

template <class Callback>
void Scene::ForEachRunning(const Callback& callback) {
  // By index, since a callback may start other scripts.
  for (size_t i = 0; i < running.size(); ++i) {
    // One stopped by an earlier callback of this pass is skipped here, and one newly listed is
    // still reached in the same pass.
    if (Script* script = running[i]; script->isRunning) Guarded([&] { callback(*script); });
  }
}

void Scene::Update() {
  ForEachRunning([](Script& script) { script.OnUpdate(); });
}

void Scene::Animate(float deltaTime) {
  ForEachRunning([deltaTime](Script& script) { script.OnAnimate(deltaTime); });
}

void Scene::LateUpdate() {
  ForEachRunning([](Script& script) { script.OnLateUpdate(); });
}

void Scene::Bury(std::unique_ptr<Node> subtree, const Node& formerParent) {
  graves.push_back({std::move(subtree), Pin(&formerParent.tasks)});
}

void Scene::FreeDestroyed() {
  // Freeing one subtree may unpin or destroy another, so the search starts over each time.
  while (true) {
    std::erase_if(running, [](Script* script) {
      script->isListed = script->isRunning;
      return !script->isListed;
    });
    auto grave = graves.begin();
    for (; grave != graves.end(); ++grave) {
      if (HasTasks(*grave->subtree)) continue;
      // Let go even when a pin still keeps this subtree, as that may free the grave the former
      // parent lies in.
      grave->formerParent = {};
      if (!HasRefs(*grave->subtree)) break;
    }
    if (grave == graves.end()) return;
    // Taken out of the list first, since the destructors of its scripts may bury other subtrees
    // and so move the graves.
    const Grave freed = std::move(*grave);
    graves.erase(grave);
    FreeScripts(*freed.subtree);
  }
}

}  // namespace dizerod
