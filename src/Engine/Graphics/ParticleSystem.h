#pragma once

#include <vector>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Sprite.h"

namespace dizerod {

struct ParticleSettings {
  struct Range {
    float min = 0;
    float max = min;
  };

  Sprite sprite;
  // Each particle takes one of these; none means white.
  std::vector<Color> colors;
  // Emitted at once by `Play`, and per second from then until `Stop`.
  int burst = 0;
  float rate = 0;
  bool playOnEnable = false;
  // The box around the node in which particles are born.
  Vec2 area;

  Range lifetime{0.5f};
  Range speed;
  // Degrees.
  Range direction{0, 360};
  Vec2 gravity;
  // The share of its speed that a particle loses per second.
  float drag = 0;

  // Scale of the sprite at birth, and what that is multiplied by at death.
  Range scale{1};
  float endScale = 1;
  Range rotation;
  // Degrees per second.
  Range spin;
  // The shares of its life in which a particle fades in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;

  // Particles stay behind in this node's space when their emitter moves; by default they move with it.
  const Node* space = nullptr;
};

// Its particles vanish when its node is deactivated.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

  ParticleSettings settings;

  void Play();
  // Lets the living particles finish.
  void Stop() { isEmitting = false; }
  bool IsPlaying() const { return isEmitting || !particles.empty(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float scale;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate(float deltaTime) override;
  void OnDraw(Canvas& canvas) override;
  void Emit(int count);

  std::vector<Particle> particles;
  bool isEmitting = false;
  float owed = 0;
};

}  // namespace dizerod
