#pragma once

#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Utils/NodePool.h"

namespace dizerod {

// Hands out bullets, which come back by themselves. Each template has its own stock.
class BulletPool : public Script {
 public:
  BulletPool(GameplaySimulation& simulation, Node& parentPool, Node& parentBullet)
      : simulation(&simulation), pool(parentPool, parentBullet) {}

  Template<GameBulletStun> templateBulletStun;
  Template<GameBulletDamage> templateBulletDamage;

  GameBulletStun& GetStunBullet() { return GetBullet(templateBulletStun); }
  GameBulletDamage& GetDamageBullet() { return GetBullet(templateBulletDamage); }

  template <class T>
  T& GetBullet(const Template<T>& bulletTemplate) {
    GameBullet& bullet = pool.Get(bulletTemplate.address, bulletTemplate.address);
    // An instance is named after its template's address.
    bullet.Setup(*simulation, [this](GameBullet& spent) { pool.Return(spent.GetNode().name, spent); });
    return dynamic_cast<T&>(bullet);
  }

 private:
  GameplaySimulation* simulation;
  NodePool<GameBullet> pool;
};

}  // namespace dizerod
