/*
 * Moves a sad bee along a path of dots and measures how long the player's bee stays in contact
 * with her. RunUpdate steps the state machine first and adds healing time second, so she starts to
 * leave in the update after the healing completes. Setup has to run before that, since the states
 * read the data, path and area that it stores. She takes herself out of the simulation at the last
 * dot or, once healed, beyond the left limit.
 */
#include "Game/Gameplay/Bees/GameSadBee.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Bees/MovementPath.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/GameplaySimulation.h"

namespace dizerod {
namespace {

constexpr float kHappyIconDuration = 2;
constexpr float kExitOffset = 300;

}  // namespace

void GameSadBee::Setup(const GameSadBeeData& sadBeeData, GameplaySimulation& owner, const GameplayArea& area,
                       const MovementPath& path, bool stopsToBeHealed) {
  data = sadBeeData;
  simulation = &owner;
  gameplayArea = &area;
  movementPath = &path;
  shouldBeIdleToHeal = stopsToBeHealed;

  healthBar->SetMaxHealth(data.timeToHeal);
  SetHealing(false);
  SetHealingTime(0);
  collisionAreaObject->SetActive(false);
  happyIcon->SetActive(false);
  SetState(State::WaitToStart);
  cryParticle->Play();
}

void GameSadBee::SetState(State next) {
  state = next;
  // The wait is counted in RunState while her node is inactive, so RunUpdate has to be called on
  // her even then.
  GetNode().SetActive(state != State::WaitToStart);
  switch (state) {
    case State::WaitToStart:
      timer = data.waitDuration;
      SetPosition(movementPath->GetPosition(0));
      break;
    case State::Idle:
      timer = data.idleDuration;
      break;
    case State::Moving:
      destinyPosition = movementPath->GetPosition(pathDotIndex);
      break;
    case State::Healed:
      timer = kHappyIconDuration;
      destinyPosition = {gameplayArea->LeftLimit() - kExitOffset, 0};
      cryParticle->Stop();
      animator->SetBool("is-happy", true);
      happyIcon->SetActive(true);
      break;
  }
}

void GameSadBee::RunUpdate(float deltaTime) {
  RunState(deltaTime);
  if (!isHealing) return;
  SetHealingTime(healingTime + deltaTime);
  if (healingTime >= data.timeToHeal) CompleteHealing();
}

void GameSadBee::RunState(float deltaTime) {
  timer -= deltaTime;
  switch (state) {
    case State::WaitToStart:
    case State::Idle:
      if (timer > 0) break;
      // The end of her first stop is the end of the player's chance.
      collisionAreaObject->SetActive(state == State::WaitToStart);
      GoToNextDot();
      break;
    case State::Moving:
      if (MoveToward(destinyPosition, data.speed * deltaTime)) OnReachDot();
      break;
    case State::Healed:
      happyIcon->SetActive(timer > 0);
      if (MoveToward(destinyPosition, data.speed * deltaTime)) simulation->RemoveUpdatable(*this);
      break;
  }
}

void GameSadBee::OnReachDot() {
  // A stop is tested before the end of the path, and leaving it goes straight to the next index. A
  // stop on the last dot would therefore make GetPosition throw.
  if (movementPath->pathDots[pathDotIndex].stopHere && shouldBeIdleToHeal) return SetState(State::Idle);
  if (pathDotIndex + 1 == movementPath->pathDots.size()) return simulation->RemoveUpdatable(*this);
  GoToNextDot();
}

void GameSadBee::GoToNextDot() {
  // She starts at dot 0, so the first leg leads to dot 1 and a path needs at least two dots.
  ++pathDotIndex;
  SetState(State::Moving);
}

void GameSadBee::OnContact(const Sensor& other, bool isTouching) {
  // Once she is healed, a contact that ends must not turn her grey again.
  if (state == State::Healed || !other.Body().Get<GameBee>()) return;
  SetHealing(isTouching);
  // Progress is not kept: leaving her early starts the healing over.
  if (!isTouching) SetHealingTime(0);
}

void GameSadBee::SetHealing(bool value) {
  isHealing = value;
  healthBar->GetNode().SetActive(value);
}

void GameSadBee::SetHealingTime(float value) {
  healingTime = value;
  healthBar->ChangeHealth(healingTime, false);
  // With 4 seconds to heal, 1 second leaves 0.75 of the grey. The comparison also stops an
  // overshoot from going negative and avoids dividing by a zero timeToHeal.
  const float effectAmount = healingTime < data.timeToHeal ? 1 - healingTime / data.timeToHeal : 0;
  for (Image* sprite : grayscaleSprites) sprite->greyAmount = effectAmount;
}

void GameSadBee::CompleteHealing() {
  // Clearing isHealing keeps RunUpdate from completing the healing, and sending the event, a
  // second time.
  SetHealing(false);
  collisionAreaObject->SetActive(false);
  SetState(State::Healed);
  simulation->SendEvent(GameEventSadBeeHealed{});
}

}  // namespace dizerod
