#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Engine/Physics/Sensor.h"
#include "Engine/Scene/Catalog.h"
#include "Game/Gameplay/Bees/Equipment.h"
#include "Game/Gameplay/GameActor.h"
#include "Game/Gameplay/Utils/ParticleEffect.h"
#include "Game/Gameplay/Utils/TouchingBodies.h"

namespace dizerod {

class Animator;
class BulletPool;
class GameBullet;
class GameBulletDamage;
class GameplayArea;
class GameplaySimulation;
class VirtualButton;

struct PlayerFxFunctions {
  ParticleEffect* hitParticle = nullptr;
  ParticleEffect* shootParticle = nullptr;

  void CallHitParticleFX() const { hitParticle->Play(); }
  void CallShootParticleFX() const { shootParticle->Play(); }
};

// Zunira, the bee that the player steers.
class GameBee : public GameActor, public IContactListener {
 public:
  struct CollectMaterialData {
    std::string_view materialKey;
    int amount = 0;
  };
  using CollectMaterialCallback = std::function<void(const CollectMaterialData&)>;

  // The values of the animator's "move".
  static constexpr int kMoveIdle = 0;
  static constexpr int kMoveEngage = 1;
  static constexpr int kMoveDisengage = 2;

  Animator* animator = nullptr;
  Node* bulletPositionTransform = nullptr;
  PlayerFxFunctions fxFunctions;
  Node* wingsParticle = nullptr;
  Node* helmetObject = nullptr;
  Node* shieldObject = nullptr;
  Node* jetpackObject = nullptr;
  Node* slingshotObject = nullptr;
  Node* sharingGlovesObject = nullptr;
  ParticleEffect* shieldBrokenParticle = nullptr;
  const GameplayArea* gameplayArea = nullptr;
  BulletPool* bulletPool = nullptr;
  const VirtualButton* shootButton = nullptr;
  Template<GameBulletDamage> bulletTemplate{""};

  // Where the bee is now becomes the place that it rests at.
  void Initialize(GameplaySimulation& owner, const GameBeeData& beeData, std::function<void()> onEnergyGone,
                  CollectMaterialCallback onCollectMaterial);

  void MoveTo(Vec2 destiny, float speedRatio = 1, bool stopOnLimit = false);
  // Drifts back to the rest position, or stops if it is there.
  void StopMoving();
  // The end of a gust adds the opposite force.
  void AddWindForce(Vec2 windForce);
  void TakeDamage(int materialDamage, float energyDamage);

  bool IsMoving() const { return flight.has_value(); }
  bool IsStunned() const { return stunDuration > 0; }
  // Without the wind and the stun.
  Vec2 Velocity() const { return flight ? flight->velocity : Vec2{}; }
  float Energy() const { return energy; }
  float MaxEnergy() const { return data.maxEnergy; }
  int GetBullets() const { return slingshot ? slingshot->Bullets() : 0; }
  Rect PositionLimits() const;
  Vec2 BulletPosition() const { return Position() + bulletPositionTransform->position; }

  void RunUpdate(float deltaTime) override;
  void OnContactEnter(Sensor& other) override;
  void OnContactExit(Sensor& other) override { touching.Exit(other.Body()); }

 private:
  struct Flight {
    Vec2 destiny;
    Vec2 direction;
    Vec2 velocity;
    bool stopOnLimit = false;
    // By the player, as opposed to the drift back to rest.
    bool isSteered = false;
  };

  struct Knockback {
    const Node* cause = nullptr;
    float timeLeft = 0;
  };

  void Equip();
  void StartFlight(Vec2 destiny, float speedRatio, bool stopOnLimit, bool isSteered);
  void Die();
  void RunKnockback(float deltaTime);
  void RunMovement(float deltaTime);
  void RunShooting(float deltaTime);
  void OnContactEnterProjectile(GameProjectile& projectile);
  void OnContactEnterBullet(GameBullet& bullet);
  void OnContactEnterEnemyBee(const GameEnemyBee& enemy);

  GameplaySimulation* simulation = nullptr;
  GameBeeData data;
  std::function<void()> energyGoneCallback;
  CollectMaterialCallback collectMaterialCallback;

  // Without a jetpack, one that changes nothing.
  GameJetpackData jetpack;
  std::optional<Slingshot> slingshot;
  std::optional<Protection> shield;
  std::optional<Protection> helmet;

  Vec2 initialPosition;
  std::optional<Flight> flight;
  std::optional<Knockback> knockback;
  Vec2 extraForce;
  Vec2 currentVelocity;
  float energy = 0;
  // Runs out only while the bee moves.
  float stunDuration = 0;
  bool isDead = false;
  TouchingBodies touching;
};

}  // namespace dizerod
