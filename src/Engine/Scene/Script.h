#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Pin.h"

namespace dizerod {

class Canvas;
class Node;

// A part of a node: its behaviour or its look. Made by `Node::Add`, and it lives as long as the node.
// The node is not known yet in the constructor; work that needs it belongs in `OnCreate`.
class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value);
  // Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return isRunning; }

  bool IsDestroyed() const;
  CancellationToken DestroyToken() const;

  // What this script's member coroutines pin.
  const Pinnable& TaskOwner() const;

 protected:
  // Once, the first time the node is active in the hierarchy. Parents come before children.
  virtual void OnCreate() {}
  // Whenever the script starts or stops running.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only if `OnCreate` ran.
  virtual void OnDestroy() {}

  // Every frame while running, in this order.
  virtual void OnUpdate() {}
  virtual void OnAnimate(float /*deltaTime*/) {}
  virtual void OnLateUpdate() {}
  // Children come before their parent, so that a container can fit what it holds.
  virtual void OnLayout() {}
  virtual void OnDraw(Canvas& /*canvas*/) {}

 private:
  friend class Canvas;
  friend class Node;
  friend class Scene;

  // Delivers the callbacks that a change of the node or of `isEnabled` calls for.
  void Refresh();

  Node* node = nullptr;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isListed = false;
};

}  // namespace dizerod
