#pragma once

#include "Engine/Graphics/Image.h"
#include "KivUI/Screens/Roots/RootWithOverlay.h"

namespace dizerod {

// A picture of the screen as it was before the popup, which quickly blurs.
class OverlayScreenshot : public UIScreenOverlay {
 public:
  Image* image = nullptr;
  Image* blurImage = nullptr;
  float blurSeconds = 0;

  Task<> Initialize(CancellationToken token) override;

 private:
  void OnCreate() override;
};

}  // namespace dizerod
