#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Over every screen, while a tap waits for files that are still on their way to the page: Zunira flies
// along a bar of honey that fills as they come, so that the player sees the tap taken, and the touches
// are held meanwhile, so that no second tap starts anything.
class DownloadWait : public Script {
 public:
  // Shown while something waits.
  Node* panel = nullptr;
  Image* fill = nullptr;
  Node* bee = nullptr;
  // Of the fill, which the bee flies along.
  float width = 0;

 private:
  void OnUpdate() override;

  float shown = 0;
};

}  // namespace dizerod
