#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Physics/Sensor.h"
#include "Engine/Scene/Ref.h"

namespace dizerod {

// Finds which sensors touch. Nothing is ever pushed or moved.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  // Moves the sensors to their nodes, finds the contacts, then delivers them.
  void Step();

 private:
  friend class Sensor;
  struct World;

  struct Contact {
    Ref<Sensor> first;
    Ref<Sensor> second;
    bool isBeginning;
  };

  void Enable(Sensor& sensor);
  void Disable(Sensor& sensor);
  void Remove(Sensor& sensor);

  // Box2D must not be changed inside its callbacks, so they only queue.
  std::vector<Contact> queued;
  std::vector<Contact> delivering;
  std::vector<Sensor*> enabled;
  std::unique_ptr<World> world;
};

}  // namespace dizerod
