#pragma once

#include <string>
#include <variant>

namespace dizerod {

class GameEnemyBee;
class GameProjectile;
class IGameUpdatable;

struct GameEventScoreChanged {
  std::string materialKey;
  int oldScore = 0;
  int newScore = 0;

  bool HasIncrementedScore() const { return oldScore < newScore; }
  bool HasDecrementedScore() const { return newScore < oldScore; }
};

struct GameEventPlayerTakeDamage {
  float lostHealth = 0;
  int lostMaterial = 0;
  float currentEnergy = 0;
};

struct GameEventPlayerBulletBarChanged {
  int currentBullets = 0;
  int maxBullets = 0;
  // How full the bar is, and the share of it that one bullet takes.
  float bulletBar = 0;
  float bulletStep = 0;
};

struct GameEventVictimBeeTakeDamage {
  float lostEnergy = 0;
  int lostMaterial = 0;
  float currentHealth = 0;
};

struct GameEventVictimCollectedMaterial {
  const GameProjectile* projectile;
};

struct GameEventEnemyBeeCollectorCollectedMaterial {
  const GameProjectile* projectile;
};

struct GameEventEnemyBeeDead {
  const GameEnemyBee* enemyBee;
};

struct GameEventUpdatableAdded {
  IGameUpdatable* updatable;
};

struct GameEventUpdatableRemoved {
  IGameUpdatable* updatable;
};

struct GameEventShieldBroken {};
struct GameEventPlayerShoot {};
struct GameEventSadBeeHealed {};
struct GameEventEnemyBeeTakeDamage {};
struct GameEventEnemyBeeShoot {};
struct GameEventEnemyBossShoot {};

using GameEvent = std::variant<GameEventScoreChanged, GameEventPlayerTakeDamage, GameEventShieldBroken,
                               GameEventPlayerShoot, GameEventPlayerBulletBarChanged,
                               GameEventVictimBeeTakeDamage, GameEventVictimCollectedMaterial,
                               GameEventEnemyBeeCollectorCollectedMaterial, GameEventSadBeeHealed,
                               GameEventEnemyBeeTakeDamage, GameEventEnemyBeeDead, GameEventEnemyBeeShoot,
                               GameEventEnemyBossShoot, GameEventUpdatableAdded, GameEventUpdatableRemoved>;

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;

  // Called from within whatever sent the event, which lasts only for this call.
  virtual void RunEvent(const GameEvent& event) = 0;
};

// The T that an event of the kind `Event` adds or removes; none for any other event.
template <class T, class Event>
T* UpdatableOf(const GameEvent& event) {
  const auto* change = std::get_if<Event>(&event);
  return change ? dynamic_cast<T*>(change->updatable) : nullptr;
}

}  // namespace dizerod
