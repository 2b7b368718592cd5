/*
 * Scrolls rings of background tiles and colours layers from lists of options.
 */
#include "Game/Gameplay/Field/Parallax.h"

#include "Engine/Graphics/Graphic.h"

namespace dizerod {

void ParallaxLayer::AlignGroups() {
  // Goes from left to right, as each tile is placed by the one before it; the first is the anchor.
  for (size_t place = 1; place < parallaxGroups.size(); ++place) {
    GroupFromLeft(place).SetLeftLimitPosition(GroupFromLeft(place - 1).RightLimit());
  }
}

// Only the leftmost tile moves by itself. The others hang on to it, so no seam can open between them.
void ParallaxLayer::RunUpdate(float deltaTime) {
  GroupFromLeft(0).GetNode().position.x -= speed * deltaTime;
  if (const float edge = GroupFromLeft(0).RightLimit(); edge < limit) {
    ++leftmost;
    // The next tile takes over as anchor where the old one ended. The old one is now last in the
    // ring, and AlignGroups moves it to the right end.
    GroupFromLeft(0).SetLeftLimitPosition(edge);
  }
  AlignGroups();
}

void ParallaxColorMod::ApplyColorScheme(int index) {
  selectedColorIndex = index;
  for (const auto& [layerObject, colorOptions] : layerColorSchemes) {
    // An empty list has no valid index to clamp to.
    if (!layerObject || colorOptions.empty()) continue;
    const auto option = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(colorOptions.size()) - 1));
    for (Graphic* graphic : layerObject->GetAllInChildren<Graphic>()) {
      if (graphic->GetNode().IsActive()) graphic->color = colorOptions[option];
    }
  }
}

void ParallaxColorMod::OnCreate() {
  if (autoApplyColor) ApplyColorScheme(selectedColorIndex);
}

}  // namespace dizerod
