#pragma once

#include <type_traits>

#include "Engine/Scene/Node.h"

namespace dizerod {

// A counted handle to a node or a script, for whoever keeps one across a wait or from outside its
// template. It keeps the memory of the target's whole destroyed subtree valid, not the target alive,
// nor what lay above that subtree.
//
// Within one template use plain pointers: a Ref kept by the subtree it points into is never released.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), node(target ? NodeOf(*target) : nullptr), pin(node) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return target; }
  T* operator->() const { return target; }
  T& operator*() const { return *target; }
  explicit operator bool() const { return target != nullptr; }
  bool operator==(const Ref& other) const { return target == other.target; }

  bool IsAlive() const { return node && !node->IsDestroyed(); }

 private:
  static const Node* NodeOf(const Node& node) { return &node; }
  static const Node* NodeOf(const Script& script) { return &script.GetNode(); }

  T* target = nullptr;
  const Node* node = nullptr;
  Pin pin;
};

// A checked handle: it keeps nothing, and is empty from the moment its target is destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T& target) : target(&target), destroyed(target.DestroyToken()) {}

  T* Get() const { return destroyed.IsCanceled() || !target || target->IsDestroyed() ? nullptr : target; }

 private:
  T* target = nullptr;
  CancellationToken destroyed;
};

}  // namespace dizerod
