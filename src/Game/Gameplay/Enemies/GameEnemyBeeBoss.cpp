/*
 * Runs a boss that patrols inside the screen, leaves to the right, attacks from there and comes
 * back. Idle and the two shooting states end by countdown, the two moving states by arrival, and
 * counters of past visits choose the attack. Her face is handled apart from this cycle: she laughs
 * when the player is hurt and stops when she is hit.
 */
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"

#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/BulletPool.h"

namespace dizerod {
namespace {

constexpr float kLimitOffsetVertical = 280;
constexpr float kLimitOffsetHorizontal = 340;
constexpr float kLaughTime = 2;
constexpr int kBeeShots = 3;
constexpr float kPauseAfterBeeShots = 2;

bool IsOdd(int count) {
  return count % 2 != 0;
}

}  // namespace

void GameEnemyBeeBoss::Setup(GameplaySimulation& owner, const Node& playerBee, BulletPool& bullets,
                             const GameplayArea& area, const GameEnemyBeeData& enemyData) {
  // Comes first because the lines below read data and Life().
  FighterSetup(owner, playerBee, bullets, enemyData);
  bulletTemplate = {data.boss.bulletTemplate};
  healthBar->SetMaxHealth(static_cast<float>(Life()));
  // Where she stands now becomes the place she returns to, so she must be positioned before Setup.
  insideScreenPosition = Position();
  outsideScreenX = area.RightLimit() + kLimitOffsetHorizontal;
  // Keeps the patrol away from the edges: limits of 600 and -600 give turning points at 320 and
  // -320.
  maxTopY = area.TopLimit() - kLimitOffsetVertical;
  maxBottomY = area.BottomLimit() + kLimitOffsetVertical;
  hyperBeamBullet->GetNode().SetActive(false);
  hyperBeamIndicatorObject->SetActive(false);
  ShowMood(false);
}

void GameEnemyBeeBoss::SetState(State next) {
  state = next;
  nextShootCooldown = 0;
  laughChannel.SetLooping(state == State::Shooting);
  switch (state) {
    case State::Idle:
      nextStateCooldown = data.boss.idleTime;
      TurnPatrol();
      break;
    case State::Shooting:
      nextStateCooldown = data.fighter.shootingTime;
      ++stateShootingCount;
      laughChannel.Play();
      break;
    case State::BeeShooting:
      // The last shot starts the countdown.
      nextStateCooldown = std::numeric_limits<float>::infinity();
      beeShotCount = 0;
      break;
    case State::MovingToInsideScreen:
      SetCollidersEnabled(true);
      break;
    case State::MovingToOutsideScreen:
      break;
  }
}

void GameEnemyBeeBoss::RunUpdate(float deltaTime) {
  healthBar->RunUpdate(deltaTime);
  nextStateCooldown -= deltaTime;
  if (nextStateCooldown <= 0) EndTimedState();
  RunState(deltaTime);
  laughTimeLeft -= deltaTime;
  if (laughTimeLeft < 0) ShowMood(false);
}

// The countdown keeps falling below zero while she moves, so this is called on each of those
// updates and must leave the moving states alone.
void GameEnemyBeeBoss::EndTimedState() {
  if (state == State::Idle) {
    SetState(State::MovingToOutsideScreen);
  } else if (state == State::Shooting) {
    // Odd rounds of shooting send her back in; even ones add a round of bees before she returns.
    SetState(IsOdd(stateShootingCount) ? State::MovingToInsideScreen : State::BeeShooting);
  } else if (state == State::BeeShooting) {
    SetState(State::MovingToInsideScreen);
  }
}

void GameEnemyBeeBoss::RunState(float deltaTime) {
  const float step = data.speed * deltaTime;
  switch (state) {
    case State::Idle:
      if (MoveToHeight(nextIdleY, step)) TurnPatrol();
      break;
    case State::Shooting:
      if (Aim(deltaTime, data.fighter.shootCooldown)) bulletPool->GetBullet(bulletTemplate).Fire(NextShot());
      break;
    case State::BeeShooting:
      RunBeeShooting(deltaTime);
      break;
    case State::MovingToInsideScreen:
      // Set before the move, so she comes in level at her home height, wherever the patrol left
      // her.
      GetNode().position.y = insideScreenPosition.y;
      if (MoveToward(insideScreenPosition, step)) SetState(State::Idle);
      break;
    case State::MovingToOutsideScreen:
      if (MoveToward({outsideScreenX, Position().y}, step)) OnArriveOutside();
      break;
  }
}

void GameEnemyBeeBoss::RunBeeShooting(float deltaTime) {
  // Aim is called first, so it still runs in the pause after the last shot. Bees come at half the
  // usual cooldown: 1 second becomes 0.5.
  if (!Aim(deltaTime, data.fighter.shootCooldown / 2) || beeShotCount == kBeeShots) return;
  bulletPool->GetBullet(beeBulletTemplate).Fire(NextShot());
  simulation->SendEvent(GameEventEnemyBossShoot{});
  if (++beeShotCount == kBeeShots) nextStateCooldown = kPauseAfterBeeShots;
}

void GameEnemyBeeBoss::TurnPatrol() {
  // An even count leads to the top and an odd one to the bottom. The count carries over between
  // idle periods, so the direction keeps alternating.
  nextIdleY = IsOdd(idleMoveCount++) ? maxBottomY : maxTopY;
}

void GameEnemyBeeBoss::OnArriveOutside() {
  // The count is read before it goes up: 0 gives Shooting, 1 gives BeeShooting.
  SetState(IsOdd(outsideCount++) ? State::BeeShooting : State::Shooting);
  // Her colliders stay off until MovingToInsideScreen turns them on, so they already work on her
  // way in.
  SetCollidersEnabled(false);
}

void GameEnemyBeeBoss::SetCollidersEnabled(bool isEnabled) const {
  for (Sensor* collider : collider2Ds) collider->SetEnabled(isEnabled);
}

void GameEnemyBeeBoss::RunEvent(const GameEvent& event) {
  // Without the life check, a defeated boss would show the laugh together with the defeated face.
  if (!std::holds_alternative<GameEventPlayerTakeDamage>(event) || Life() == 0) return;
  laughTimeLeft = kLaughTime;
  ShowMood(true);
}

void GameEnemyBeeBoss::OnHit() {
  // The next update takes this below zero, which ends the laugh.
  laughTimeLeft = 0;
  healthBar->ChangeHealth(static_cast<float>(Life()), true);
  if (Life() > 0) return;
  ShowMood(false);
  // She is not stepped again, so the bar would never finish emptying.
  healthBar->GetNode().SetActive(false);
}

void GameEnemyBeeBoss::ShowMood(bool isLaughing) const {
  for (Node* picture : laughObjects) picture->SetActive(isLaughing);
  smugFace->SetActive(!isLaughing && Life() > 0);
  defeatedFace->SetActive(Life() == 0);
}

}  // namespace dizerod
