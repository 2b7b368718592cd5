/*
 * Runs the shooter as a small state machine. MovingToShoot happens once, on the way in from above
 * the field; after that it goes round through Shooting, MovingToRest and Resting. Timers end
 * Shooting and Resting, while arrival at a height ends the two moves.
 */
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"

#include "Engine/Core/Random.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/BulletPool.h"
#include "Game/Gameplay/Utils/ParticleEffect.h"

namespace dizerod {

void GameEnemyBeeShooter::Setup(GameplaySimulation& owner, const Node& beeTargetTransform,
                                BulletPool& bullets, const GameplayArea& area,
                                const GameEnemyBeeData& enemyData) {
  constexpr float kLimitOffset = 340;
  FighterSetup(owner, beeTargetTransform, bullets, enemyData);
  DrawLife();
  topRestY = area.TopLimit() + kLimitOffset;
  bottomRestY = area.BottomLimit() - kLimitOffset;
  SetPosition({Position().x, topRestY});
}

// There are only as many pips as the shooter had lives.
void GameEnemyBeeShooter::DrawLife() const {
  // With 3 lives at the start, 2 left and 5 pips, the first two are filled, the third is empty and
  // the last two are hidden. Both lists are read with the same index, so they need the same
  // length.
  for (size_t i = 0; i < lifeFillSprites.size(); ++i) {
    const int pip = static_cast<int>(i);
    const bool isShown = data.shooter.showLife && pip < data.fighter.life;
    lifeFillSprites[i]->SetActive(isShown && pip < Life());
    lifeEmptySprites[i]->SetActive(isShown && pip >= Life());
  }
}

void GameEnemyBeeShooter::SetState(State next) {
  state = next;
  if (state == State::Shooting) {
    stateTime = data.fighter.shootingTime;
    // Drops what was left of the last cooldown, so that the first Aim in this state fires at once.
    nextShootCooldown = 0;
  } else if (state == State::MovingToRest) {
    restY = Random::Current().Range(0, 2) == 1 ? bottomRestY : topRestY;
  } else if (state == State::Resting) {
    stateTime = data.shooter.restingTime;
  }
}

void GameEnemyBeeShooter::RunUpdate(float deltaTime) {
  // Runs on below zero during the moves, which is harmless: the checks also ask for the state, and
  // SetState sets the time anew for both timed states.
  stateTime -= deltaTime;
  if (stateTime <= 0 && state == State::Shooting) {
    SetState(State::MovingToRest);
  } else if (stateTime <= 0 && state == State::Resting) {
    SetState(State::Shooting);
  }

  switch (state) {
    case State::MovingToShoot:
      if (LineUp(deltaTime)) SetState(State::Shooting);
      break;
    case State::Shooting:
      if (!Aim(deltaTime, data.fighter.shootCooldown)) break;
      bulletPool->GetStunBullet().Fire(NextShot(), data.shooter.shootStunDuration);
      simulation->SendEvent(GameEventEnemyBeeShoot{});
      break;
    case State::MovingToRest:
      if (MoveToHeight(restY, data.speed * deltaTime)) SetState(State::Resting);
      break;
    case State::Resting:
      break;
  }
}

void GameEnemyBeeShooter::RunDispose() {
  // Has to leave the shooter's node before that is destroyed, or the effect would go with it.
  defeatParticle->GetNode().SetParentKeepingWorldPosition(*GetNode().Parent());
  defeatParticle->Play();
  GetNode().Destroy();
}

}  // namespace dizerod
