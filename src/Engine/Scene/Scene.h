#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tasks/Guarded.h"

namespace dizerod {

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
    // While the subtree has tasks, which may still look at the screen that it was part of. Not for a Ref:
    // that screen may be the one who holds it.
    Pin formerParent;
  };

  void Bury(std::unique_ptr<Node> subtree, const Node& formerParent);
  template <class Callback>
  void ForEachRunning(const Callback& callback);
  static void FreeScripts(Node& node);
  static bool HasTasks(const Node& subtree);

  std::unique_ptr<Node> root;
  std::vector<Grave> graves;
  // May still list scripts that stopped in this frame.
  std::vector<Script*> running;
  std::vector<Script*> changed;
};

}  // namespace dizerod
