#include "KivUI/Screens/Roots/RootWithOverlay.h"

namespace dizerod {

Task<> RootWithOverlay::AddOverlay(Ref<UIScreen> screen, CancellationToken token) {
  if (screen->IsFullScreen()) co_return;
  UIScreenOverlay& overlay = overlayTemplate.Instantiate(Transform());
  overlayMap[screen.Get()] = overlay.GetNode();
  MoveToRoot(overlay.GetNode());

  // Until the popup is on the stack, nothing else would take its overlay away.
  Undoer discard([this, screen] { RemoveOverlay(*screen); });
  co_await Step(overlay.Initialize(token), token);
  discard.Keep();
}

void RootWithOverlay::RemoveOverlay(UIScreen& screen) {
  if (const auto entry = overlayMap.extract(&screen)) entry.mapped()->Destroy();
}

Task<> RootWithOverlay::Cover(Ref<UIScreen> incoming, CancellationToken token) {
  const Ref<UIScreen> old = TopScreen();
  if (!old) co_return;
  Undoer discard([this, incoming] { RemoveOverlay(*incoming); });
  co_await Step(old->SetStateToFocusOut(token), token);
  discard.Keep();
  old->GetNode().SetActive(false);
  SetOverlayVisible(*old, false);
}

Task<> RootWithOverlay::Uncover(UIScreen* /*removed*/, const CancellationToken& token) {
  SetOverlayVisible(*TopScreen(), true);
  return Refocus(*TopScreen(), token);
}

void RootWithOverlay::Draw(UIScreen& screen, const CancellationToken& token) {
  screen.DrawScreen(token);
  screen.ForceUpdateScreen(token);
}

void RootWithOverlay::SetOverlayVisible(UIScreen& screen, bool isVisible) {
  if (const auto entry = overlayMap.find(&screen); entry != overlayMap.end())
    entry->second->SetActive(isVisible);
}

}  // namespace dizerod
