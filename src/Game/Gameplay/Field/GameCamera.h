#pragma once

#include <optional>

#include "Engine/Animation/Curve.h"
#include "Game/Gameplay/Data/Tuning.h"
#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class Camera;
class GameBee;
class GameplayArea;

// Follows the bee up and down a tall field, and shakes at a hit.
class GameCamera : public GameActor {
 public:
  struct CheckLimitsResult {
    bool isOffTop = false;
    bool isOffBottom = false;
    float cameraPositionTop = 0;
    float cameraPositionBottom = 0;

    bool IsOnLimits() const { return !isOffTop && !isOffBottom; }
  };

  float takeDamageShakeMultiplier = 0;
  // Over the times 0 to 1.
  Curve takeDamageVerticalShakeCurve;
  const GameBee* bee = nullptr;
  const GameplayArea* gameplayArea = nullptr;
  Camera* viewCamera = nullptr;

  // After the field has its size.
  void Initialize(const GameCameraData& cameraData) { data = cameraData; }
  float PositionLimitTop() const;
  CheckLimitsResult CheckLimits(Vec2 position) const;
  void TakeDamageShake(float duration) { shake = Shake{.startPosition = Position(), .duration = duration}; }

  void RunUpdate(float deltaTime) override;

 private:
  struct Shake {
    Vec2 startPosition;
    float duration = 0;
    float totalTime = 0;
  };

  // A window can change its shape in the middle of a stage.
  void OnCreate() override { FitScreen(); }
  void OnUpdate() override { FitScreen(); }
  void FitScreen();
  void RunShake(float deltaTime);
  void Follow(float deltaTime);

  GameCameraData data;
  float speed = 0;
  std::optional<Shake> shake;
};

}  // namespace dizerod
