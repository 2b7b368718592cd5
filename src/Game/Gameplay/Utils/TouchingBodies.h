#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace dizerod {

// Lets an actor react once to a body, however many trigger areas the two of them have.
class TouchingBodies {
 public:
  // Whether the body was not touching yet.
  bool Enter(const Node& body) {
    if (std::find(bodies.begin(), bodies.end(), &body) != bodies.end()) return false;
    bodies.push_back(&body);
    return true;
  }

  void Exit(const Node& body) { std::erase(bodies, &body); }

 private:
  std::vector<const Node*> bodies;
};

}  // namespace dizerod
