/*
 * Starts or stops a group of particle systems with one call; with an empty list both calls do
 * nothing.
 */
#pragma once

#include <vector>

#include "Engine/Graphics/ParticleSystem.h"

namespace dizerod {

// Particle systems that play together.
class ParticleEffect : public Script {
 public:
  std::vector<ParticleSystem*> systems;

  void Play() const {
    for (ParticleSystem* system : systems) system->Play();
  }

  void Stop() const {
    for (ParticleSystem* system : systems) system->Stop();
  }
};

}  // namespace dizerod
