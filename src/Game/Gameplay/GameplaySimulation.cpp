/*
 * Runs a stage frame by frame: steps the updatables, applies queued arrivals and departures, then
 * asks whether the run is over. Hits, pickups and heals arrive as events, which reach the
 * listeners first and then change the score or start a freeze. A freeze holds the action and the
 * timer, but not the queued changes or the end conditions.
 */
#include "Game/Gameplay/GameplaySimulation.h"

#include "Engine/Core/Clock.h"
#include "Engine/Tasks/Scheduler.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Joysticks/GameJoystickSelector.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Utils/Saturate.h"

namespace dizerod {
namespace {

constexpr float kFreezeCollectMaterialDuration = 0.1875f;
constexpr std::chrono::duration<float> kFreezeDeadDuration = 1s;

bool Contains(const std::vector<IGameUpdatable*>& list, const IGameUpdatable* updatable) {
  return std::find(list.begin(), list.end(), updatable) != list.end();
}

template <class Scores>
auto FindScore(Scores& scores, std::string_view materialKey) {
  return std::find_if(scores.begin(), scores.end(),
                      [materialKey](const auto& score) { return score.materialKey == materialKey; });
}

}  // namespace

void GameplaySimulation::RunUpdate() {
  if (!isRunning) return;
  const float deltaTime = Clock::Current().Delta();
  // The frame that uses up the freeze already plays normally: with frames of 0.0625 s, a freeze of
  // 0.1875 s holds two of them and the third runs the action.
  if (isFrozen) {
    freezeTotalTime += deltaTime;
    isFrozen = freezeTotalTime < freezeDuration;
  }
  if (isFrozen) {
    for (IGameUpdatable* updatable : frozenUpdatables) updatable->RunUpdate(deltaTime);
  } else {
    StepAction(deltaTime);
  }
  ApplyPendingChanges();
  TryFinishGameByConditions();
}

void GameplaySimulation::StepAction(float deltaTime) {
  totalTime += deltaTime;
  if (hasTimer) timerSeconds = std::max(timerSeconds - deltaTime, 0.0f);
  // Updates may add and remove freely here, since both only touch the pending lists and not the
  // one being walked.
  for (IGameUpdatable* updatable : updatables) {
    if (!Contains(removeUpdatables, updatable)) updatable->RunUpdate(deltaTime);
  }
}

void GameplaySimulation::ApplyPendingChanges() {
  // Joining comes before leaving, so an updatable added and removed within the same step is
  // merged, erased and disposed like the others.
  updatables.insert(updatables.end(), addUpdatables.begin(), addUpdatables.end());
  addUpdatables.clear();

  // The swap empties removeUpdatables, so a removal requested from within RunDispose waits for the
  // next step instead of changing the list being walked.
  disposeUpdatables.swap(removeUpdatables);
  for (IGameUpdatable* updatable : disposeUpdatables) std::erase(updatables, updatable);
  for (IGameUpdatable* updatable : disposeUpdatables) {
    updatable->RunDispose();
    // The cast follows RunDispose, so the updatable must still exist when that returns. Until now
    // it went on hearing events, though it was no longer stepped.
    if (auto* listener = dynamic_cast<IGameEventListener*>(updatable)) RemoveEventListener(*listener);
  }
  disposeUpdatables.clear();
}

void GameplaySimulation::AddUpdatable(IGameUpdatable& updatable) {
  addUpdatables.push_back(&updatable);
  // Registered before the event goes out, so a listener hears of its own arrival. Such an
  // updatable must not be added while an event is being delivered.
  if (auto* listener = dynamic_cast<IGameEventListener*>(&updatable)) AddEventListener(*listener);
  SendEvent(GameEventUpdatableAdded{&updatable});
}

void GameplaySimulation::RemoveUpdatable(IGameUpdatable& updatable) {
  const bool isPresent = Contains(updatables, &updatable) || Contains(addUpdatables, &updatable);
  if (!isPresent || Contains(removeUpdatables, &updatable)) return;
  removeUpdatables.push_back(&updatable);
  SendEvent(GameEventUpdatableRemoved{&updatable});
}

std::vector<IGameUpdatable*> GameplaySimulation::GetUpdatables() const {
  std::vector<IGameUpdatable*> all = addUpdatables;
  all.insert(all.end(), updatables.begin(), updatables.end());
  return all;
}

void GameplaySimulation::RemoveEventListener(IGameEventListener& listener) {
  const auto found = std::find(eventListeners.begin(), eventListeners.end(), &listener);
  if (found != eventListeners.end()) eventListeners.erase(found);
}

void GameplaySimulation::SendEvent(const GameEvent& event) {
  // Listeners come before the simulation's own reaction, so on a hit they still read the score
  // from before it; the change follows as a separate event.
  for (IGameEventListener* listener : eventListeners) listener->RunEvent(event);
  HandleEvent(event);
}

void GameplaySimulation::HandleEvent(const GameEvent& event) {
  const auto collect = [this](const GameProjectile& projectile) {
    OnCollectMaterial(projectile.MaterialKey(), projectile.Score());
  };
  if (const auto* playerHit = std::get_if<GameEventPlayerTakeDamage>(&event)) {
    OnDamage(playerHit->lostMaterial);
  } else if (const auto* victimHit = std::get_if<GameEventVictimBeeTakeDamage>(&event)) {
    OnDamage(victimHit->lostMaterial);
  } else if (const auto* byVictim = std::get_if<GameEventVictimCollectedMaterial>(&event)) {
    collect(*byVictim->projectile);
  } else if (const auto* byCollector = std::get_if<GameEventEnemyBeeCollectorCollectedMaterial>(&event)) {
    collect(*byCollector->projectile);
  } else if (std::holds_alternative<GameEventSadBeeHealed>(event)) {
    Freeze(freezeTakeDamageDuration);
  }
}

void GameplaySimulation::OnDamage(int lostMaterial) {
  IncrementScore(Materials::Key::MaterialPolen, -lostMaterial);
  Freeze(freezeTakeDamageDuration);
  camera->TakeDamageShake(freezeTakeDamageDuration);
}

void GameplaySimulation::OnCollectMaterial(std::string_view materialKey, int amount) {
  if (!isRunning) return;
  IncrementScore(materialKey, amount);
  Freeze(kFreezeCollectMaterialDuration);
}

void GameplaySimulation::IncrementScore(std::string_view materialKey, int amount) {
  const std::string key(materialKey.empty() ? Materials::Key::MaterialPolen : materialKey);
  auto score = FindScore(scorePerMaterial, key);
  if (score == scorePerMaterial.end()) score = scorePerMaterial.insert(score, {key});
  const int oldScore = score->amount;
  // A loss larger than the score stops at 0: a score of 3 with an amount of -5 is sent as old 3,
  // new 0. The event goes out even when both are equal.
  score->amount = std::max(SaturatingAdd(oldScore, amount), 0);
  SendEvent(GameEventScoreChanged{key, oldScore, score->amount});
}

int GameplaySimulation::GetScore(std::string_view materialKey) const {
  const auto score = FindScore(scorePerMaterial, materialKey);
  return score == scorePerMaterial.end() ? 0 : score->amount;
}

void GameplaySimulation::AddReward(const RewardData& reward) {
  if (reward.category == Items::Category::Material) {
    IncrementScore(reward.key, static_cast<int>(reward.amount));
  } else {
    extraRewards.push_back(reward);
  }
}

void GameplaySimulation::AddRewards(std::span<const RewardData> rewards) {
  for (const RewardData& reward : rewards) AddReward(reward);
}

Task<> GameplaySimulation::OnPlayerBeeEnergyGone() {
  Freeze(kFreezeDeadDuration.count());
  co_await Delay(kFreezeDeadDuration, DestroyToken());
  // The conditions are asked first, so one that is achieved decides the result; otherwise the run
  // is lost.
  TryFinishGameByConditions(true);
}

void GameplaySimulation::Freeze(float duration) {
  // Zero or less leaves a running freeze alone. A longer or shorter one replaces it: 0.1875 s
  // requested with 0.9 s left ends the freeze after 0.1875 s.
  if (duration <= 0) return;
  isFrozen = true;
  freezeDuration = duration;
  freezeTotalTime = 0;
}

void GameplaySimulation::TryFinishGameByConditions(bool forceFinish) {
  // The first achieved condition decides, in order of creation, and outranks a timer that runs out
  // in the same step.
  for (const auto& condition : endGameConditions) {
    if (condition->HasAchievedCondition(*this)) return FinishGame(condition->IsWinCondition());
  }
  if (forceFinish || HasTimerFinished()) FinishGame(false);
}

void GameplaySimulation::FinishGame(bool hasWon) {
  // Cleared before the delegate is called, so the host finds the run already stopped.
  isRunning = false;
  joystickSelector->RunDispose();
  gameFinished({hasWon});
}

}  // namespace dizerod
