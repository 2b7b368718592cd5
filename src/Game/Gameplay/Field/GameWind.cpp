/*
 * Starts and ends gusts by the simulation's total time and pushes the bee and some projectiles
 * while one blows. SetWind pushes what is already in play, and RunEvent adds what arrives later.
 * Each pushed object is listed, so that StopWind can take the force back. The list may hold
 * entries only while currentWindData is set, because TrySetForce reads the gust from it.
 */
#include "Game/Gameplay/Field/GameWind.h"

#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"

namespace dizerod {
namespace {

std::optional<float> ForceOn(const GameProjectile& projectile, const WindTuning& wind) {
  if (projectile.ProjectileKey() == Projectiles::Key::ProjectilePolen) return wind.forceOnMaterial;
  if (projectile.ProjectileKey() == Projectiles::Key::ProjectileRed) return wind.forceOnRocks;
  if (projectile.ProjectileKey() == Projectiles::Key::ProjectileBee) return wind.forceOnEnemyBee;
  // No value means that the wind leaves this kind alone, and it is not listed either.
  return std::nullopt;
}

}  // namespace

void GameWind::Setup(const GameplaySimulation& owner, const GameCamera& view,
                     std::vector<GameWindData> gusts) {
  simulation = &owner;
  camera = &view;
  windDataList = std::move(gusts);
  std::stable_sort(windDataList.begin(), windDataList.end(),
                   [](const GameWindData& a, const GameWindData& b) { return a.startTime < b.startTime; });
  StopWind();
}

void GameWind::RunUpdate(float /*deltaTime*/) {
  const float now = simulation->TotalTime();
  if (!windDataList.empty() && windDataList.front().startTime <= now) {
    // SetWind copies the gust before the erase below destroys it. One gust at most starts in an
    // update, and it replaces one that still blows.
    SetWind(windDataList.front());
    windDataList.erase(windDataList.begin());
  }
  if (!currentWindData) return;
  if (currentWindData->EndsAt() <= now) return StopWind();
  SetPosition(camera->Position());
}

void GameWind::RunEvent(const GameEvent& event) {
  if (const auto* added = std::get_if<GameEventUpdatableAdded>(&event); added && currentWindData) {
    // A projectile that was on its way out as the gust began is still listed from that flight.
    std::erase(appliedForceUpdatables, added->updatable);
    TryAddForce(*added->updatable);
  } else if (const auto* removed = std::get_if<GameEventUpdatableRemoved>(&event)) {
    // Gone without a counterforce, so that StopWind does not reach for an object that has left.
    std::erase(appliedForceUpdatables, removed->updatable);
  }
}

void GameWind::SetWind(const GameWindData& data) {
  // The old gust has to be undone with its own direction and strength, before the new data replace
  // them.
  StopWind();
  currentWindData = data;
  directionLeftContainer->SetActive(data.windDirection == WindDirection::Left);
  directionRightContainer->SetActive(data.windDirection == WindDirection::Right);
  for (IGameUpdatable* updatable : simulation->GetUpdatables()) TryAddForce(*updatable);
  GetNode().SetActive(true);
}

void GameWind::StopWind() {
  for (IGameUpdatable* updatable : appliedForceUpdatables) TrySetForce(*updatable, false);
  appliedForceUpdatables.clear();
  currentWindData.reset();
  GetNode().SetActive(false);
}

void GameWind::TryAddForce(IGameUpdatable& updatable) {
  if (TrySetForce(updatable, true)) appliedForceUpdatables.push_back(&updatable);
}

bool GameWind::TrySetForce(IGameUpdatable& updatable, bool isAdding) const {
  // Taking back is a push the other way. A gust to the left with a force of 30 adds -30 at first
  // and 30 at the end.
  const bool isRightwards = (currentWindData->windDirection == WindDirection::Right) == isAdding;
  const Vec2 direction{isRightwards ? 1 : -1, 0};
  if (auto* bee = dynamic_cast<GameBee*>(&updatable)) {
    bee->AddWindForce(direction * currentWindData->forceOnPlayerBee);
    return true;
  }
  auto* projectile = dynamic_cast<GameProjectile*>(&updatable);
  const std::optional<float> force = projectile ? ForceOn(*projectile, *currentWindData) : std::nullopt;
  if (force) projectile->AddExtraForce(direction * *force);
  return force.has_value();
}

}  // namespace dizerod
