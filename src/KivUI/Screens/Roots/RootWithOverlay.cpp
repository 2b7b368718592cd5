#include "KivUI/Screens/Roots/RootWithOverlay.h"

#include "Engine/Graphics/Display.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {
namespace {

// Its first paint comes in the refresh after the one that set it up.
Task<> HideForARefresh(Ref<Node> node) {
  node->isHidden = true;
  co_await NextRefresh(node->DestroyToken());
  node->isHidden = false;
}

}  // namespace

Task<> RootWithOverlay::AddOverlay(Ref<UIScreen> screen, CancellationToken token) {
  if (screen->IsFullScreen()) co_return;
  UIScreenOverlay& overlay = overlayTemplate.Instantiate(Transform());
  overlayMap[screen.Get()] = overlay.GetNode();
  MoveToRoot(overlay.GetNode());

  // Until the popup is on the stack, nothing else would take its overlay away.
  Undoer discard([this, screen] { RemoveOverlay(*screen); });
  // Not in the refresh that gave the popup its contents, and the popup itself is set up in the one after.
  co_await NextRefresh(token);
  co_await Step(overlay.Initialize(token), token);
  co_await NextRefresh(token);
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

// A popup has no curtain to spread its opening under, so being given its contents, capturing what lies
// below, being set up and painting first take a refresh each.
void RootWithOverlay::Draw(UIScreen& screen, const CancellationToken& token) {
  screen.DrawScreen(token);
  screen.ForceUpdateScreen(token);
  if (screen.IsPopupScreen()) HideForARefresh(screen.GetNode()).Forget();
}

void RootWithOverlay::SetOverlayVisible(UIScreen& screen, bool isVisible) {
  if (const auto entry = overlayMap.find(&screen); entry != overlayMap.end())
    entry->second->SetActive(isVisible);
}

}  // namespace dizerod
