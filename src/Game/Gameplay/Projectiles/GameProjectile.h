#pragma once

#include <functional>
#include <optional>

#include "Engine/Physics/Sensor.h"
#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class ParticleEffect;

// Something that crosses the field from the right: a material, a rock or a homing bee.
class GameProjectile : public GameActor, public IContactListener {
 public:
  using DestroyedCallback = std::function<void(GameProjectile&, bool force)>;
  using DisposedCallback = std::function<void(GameProjectile&)>;

  // How long a destroyed projectile stays for its particles.
  static constexpr float kDestroySeconds = 0.25f;

  // Carries the picture and the trigger area, so that what is hidden touches nothing.
  Node* bodyTransform = nullptr;
  // Optional.
  ParticleEffect* destroyParticle = nullptr;

  // Begins a flight, which the record must outlast. Only a homing bee looks at `target`.
  void Setup(const Node& target, const GameProjectileData& record, Vec2 position,
             DestroyedCallback onDestroyed, DisposedCallback onDisposed);
  void AddExtraForce(Vec2 force) { flight.extraForce += force; }
  void SetDestroyed(bool force = false);

  const std::string& Key() const { return data->key; }
  const std::string& ProjectileKey() const { return data->projectileKey; }
  const std::string& MaterialKey() const { return data->materialKey; }
  bool IsCollectable() const { return data->isCollectable; }
  bool IsDestroyable() const { return data->isDestroyable; }
  int Score() const { return data->score; }
  float EnergyDamage() const { return data->energyDamage; }
  // Collected or broken, though maybe still in play.
  bool IsSpent() const { return flight.isSpent; }
  // A homing bee that no longer turns, and so may leave the field on any side.
  bool HasGivenUpHoming() const;

  void RunUpdate(float deltaTime) override;
  void RunDispose() override { disposed(*this); }
  void OnContactEnter(Sensor& other) override;

 private:
  // All that one flight changes. The next starts afresh, so nothing of this one can reach it.
  struct Flight {
    Vec2 startPosition;
    // Degrees a second.
    float spin = 0;
    const Node* homingTarget = nullptr;
    std::optional<Vec2> homingDirection;
    Vec2 extraForce;
    float totalTime = 0;
    const MovementInfo* movement = nullptr;
    float movementStartAt = 0;
    float movementFinishAt = 0;
    bool isSpent = false;
    bool isForced = false;
    // On the engine's clock, which also runs through a freeze.
    std::optional<double> particlesEndAt;
  };

  void OnUpdate() override;
  void ChooseMovement();
  // `curves` holds the factor on the horizontal speed and the sideways offset.
  void RunDefaultMovement(float deltaTime, Vec2 curves);
  void RunBeeMovement(float deltaTime, Vec2 curves);

  const GameProjectileData* data = nullptr;
  Flight flight;
  DestroyedCallback destroyed;
  DisposedCallback disposed;
};

}  // namespace dizerod
