#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Runs a callback of the game. Its failure is logged and does not stop the frame.
template <class Callback>
void Guarded(const Callback& callback) {
  try {
    callback();
  } catch (const OperationCanceled&) {
    return;
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

class Scene : public Service<Scene> {
 public:
  Scene();
  ~Scene();

  // As large as the screen.
  Node& Root() { return *root; }

  void Update();
  void Animate(float deltaTime);
  void LateUpdate();
  // Frees the destroyed subtrees that nothing pins any more.
  void FreeDestroyed();

 private:
  friend class Node;
  friend class Script;

  struct Grave {
    std::unique_ptr<Node> subtree;
    // The subtree's tasks may still look at the screen that it was part of.
    Pin formerParent;
  };

  void Bury(std::unique_ptr<Node> subtree, const Node& formerParent);
  template <class Callback>
  void ForEachRunning(const Callback& callback);
  static void FreeScripts(Node& node);

  std::unique_ptr<Node> root;
  std::vector<Grave> graves;
  // May still list scripts that stopped in this frame.
  std::vector<Script*> running;
  std::vector<Script*> changed;
};

}  // namespace dizerod
