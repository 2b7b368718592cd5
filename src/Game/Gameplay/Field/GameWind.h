#pragma once

#include <optional>
#include <vector>

#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"
#include "Game/Gameplay/GameEvents.h"

namespace dizerod {

class GameCamera;
class GameplaySimulation;

// Blows the gusts of a stage, one at a time. Its node shows the gust, and keeps to the camera.
class GameWind : public GameActor, public IGameEventListener {
 public:
  Node* directionLeftContainer = nullptr;
  Node* directionRightContainer = nullptr;

  void Setup(const GameplaySimulation& owner, const GameCamera& view, std::vector<GameWindData> gusts);

  void RunUpdate(float deltaTime) override;
  void RunDispose() override { StopWind(); }
  void RunEvent(const GameEvent& event) override;

 private:
  void SetWind(const GameWindData& data);
  void StopWind();
  void TryAddForce(IGameUpdatable& updatable);
  bool TrySetForce(IGameUpdatable& updatable, bool isAdding) const;

  const GameplaySimulation* simulation = nullptr;
  const GameCamera* camera = nullptr;
  // Still to come, the earliest first.
  std::vector<GameWindData> windDataList;
  std::optional<GameWindData> currentWindData;
  std::vector<IGameUpdatable*> appliedForceUpdatables;
};

}  // namespace dizerod
