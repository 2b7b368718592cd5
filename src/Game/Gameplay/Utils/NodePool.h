/*
 * Hands out instances and takes them back, parking the idle ones switched off under a parent of
 * their own. Get creates an instance only when none waits under the key, so Return must be given
 * the same key.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Catalog.h"

namespace dizerod {

// Reuses the instances of templates by key, the longest idle first.
template <class T>
class NodePool {
 public:
  NodePool(Node& idleParent, Node& activeParent) : idleParent(&idleParent), activeParent(&activeParent) {}

  T& Get(const std::string& key, const std::string& address) {
    // A key seen for the first time gets an empty list here.
    std::vector<T*>& waiting = idle[key];
    if (waiting.empty()) return Template<T>{address}.Instantiate(*activeParent);
    T& item = *waiting.front();
    waiting.erase(waiting.begin());
    item.GetNode().SetParent(*activeParent);
    item.GetNode().SetActive(true);
    return item;
  }

  void Return(const std::string& key, T& item) {
    item.GetNode().SetActive(false);
    item.GetNode().SetParent(*idleParent);
    idle[key].push_back(&item);
  }

 private:
  Node* idleParent;
  Node* activeParent;
  std::map<std::string, std::vector<T*>> idle;
};

}  // namespace dizerod
