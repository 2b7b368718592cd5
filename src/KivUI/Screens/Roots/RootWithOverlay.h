#pragma once

#include <map>

#include "Engine/Scene/Catalog.h"
#include "KivUI/Screens/Roots/IRoot.h"

namespace dizerod {

// Stands in, behind a popup, for the screens that it hides.
class UIScreenOverlay : public Script {
 public:
  // Before its popup is shown.
  virtual Task<> Initialize(CancellationToken token) = 0;
};

// Only the top screen is active. Each popup has an overlay right below it.
class RootWithOverlay : public IRoot {
 public:
  RootWithOverlay(Node& transform, Template<UIScreenOverlay> overlayTemplate)
      : IRoot(transform), overlayTemplate(std::move(overlayTemplate)) {}

 private:
  Task<> AddOverlay(Ref<UIScreen> screen, CancellationToken token) override;
  void RemoveOverlay(UIScreen& screen) override;
  Task<> Cover(Ref<UIScreen> incoming, CancellationToken token) override;
  Task<> Uncover(UIScreen* removed, const CancellationToken& token) override;
  void Draw(UIScreen& screen, const CancellationToken& token) override;
  void SetOverlayVisible(UIScreen& screen, bool isVisible);

  Template<UIScreenOverlay> overlayTemplate;
  std::map<const UIScreen*, Ref<Node>> overlayMap;
};

}  // namespace dizerod
