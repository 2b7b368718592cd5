#pragma once

#include "Game/Gameplay/Data/GameStageData.h"
#include "Game/Gameplay/GameActor.h"

namespace dizerod {

class GameCamera;
class Image;

// Warns of a launch. For a height that is out of view, it waits at the top or the bottom of the screen.
class GameProjectileIndicator : public GameActor {
 public:
  Image* warningSprite = nullptr;

  void Setup(const GameProjectileData& projectileData, const GameCamera& view);
  void Show(Vec2 position);
  void Hide() { GetNode().SetActive(false); }

  void RunUpdate(float deltaTime) override;

 private:
  void Place();

  const GameCamera* camera = nullptr;
  Vec2 originalPosition;
};

}  // namespace dizerod
