#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Node.h"
#include "Game/Gameplay/IGameUpdatable.h"

namespace dizerod {

// One tile of a scrolling layer, as wide as its node.
class ParallaxGroup : public Script {
 public:
  float LeftLimit() const { return GetNode().position.x - GetNode().size.x / 2; }
  float RightLimit() const { return GetNode().position.x + GetNode().size.x / 2; }
  void SetLeftLimitPosition(float x) { GetNode().position.x = x + GetNode().size.x / 2; }
};

// A ring of tiles that scrolls to the left for ever.
class ParallaxLayer : public Script, public IGameUpdatable {
 public:
  float speed = 0;
  // A tile that has passed this x goes to the end of the strip.
  float limit = 0;
  std::vector<ParallaxGroup*> parallaxGroups;

  void AlignGroups();
  void RunUpdate(float deltaTime) override;

 private:
  void OnCreate() override { AlignGroups(); }
  ParallaxGroup& GroupFromLeft(size_t place) const {
    return *parallaxGroups[(leftmost + place) % parallaxGroups.size()];
  }

  size_t leftmost = 0;
};

// Tints the background for a time of day.
class ParallaxColorMod : public Script {
 public:
  struct LayerColorScheme {
    Node* layerObject = nullptr;
    std::vector<Color> colorOptions;
  };

  bool autoApplyColor = false;
  int selectedColorIndex = 0;
  std::vector<LayerColorScheme> layerColorSchemes;

  // An index out of range takes the nearest scheme. Works while the scene is still inactive.
  void ApplyColorScheme(int index);

 private:
  void OnCreate() override;
};

}  // namespace dizerod
