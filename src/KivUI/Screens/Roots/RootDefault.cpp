/*
 * Works out which screens a full screen hides, and which come back once it has gone. Cover and
 * CoverBelowTop take focus away and deactivate nodes, while Uncover activates and refocuses them.
 * Visible gives the range for the last two.
 */
#include "KivUI/Screens/Roots/RootDefault.h"

namespace dizerod {

Task<> RootDefault::Cover(Ref<UIScreen> incoming, CancellationToken token) {
  if (incoming->IsPopupScreen()) co_return;
  const Screens below(screens.rbegin(), screens.rend());
  for (const Ref<UIScreen>& screen : below) {
    if (screen->IsFocused()) {
      Task<> focusOut = screen->SetStateToFocusOut(token);
      // Only the top screen's focus-out is waited for before its node goes inactive.
      if (screen == below.front()) co_await Step(std::move(focusOut), token);
    }
    screen->GetNode().SetActive(false);
  }
}

void RootDefault::CoverBelowTop(UIScreen& incoming, const CancellationToken& token) {
  if (incoming.IsPopupScreen() || TopScreen()->IsFullScreen()) return;
  for (const Ref<UIScreen>& screen : Visible(1)) {
    screen->SetStateToFocusOut(token).Forget();
    screen->GetNode().SetActive(false);
  }
}

Task<> RootDefault::Uncover(UIScreen* removed, const CancellationToken& token) {
  UIScreen& top = *TopScreen();
  // The screens below a popup kept their focus, so the new top needs no more than an update.
  if (removed && removed->IsPopupScreen()) {
    top.ForceUpdateScreen(token);
    return {};
  }
  // A popup that only other popups covered never left.
  if (!removed && top.IsPopupScreen() && top.IsFocused()) return {};

  Task<> topFocusIn;
  for (const Ref<UIScreen>& screen : Visible(0)) {
    Task<> focusIn = Refocus(*screen, token);
    if (screen.Get() == &top) topFocusIn = std::move(focusIn);
  }
  return topFocusIn;
}

IRoot::Screens RootDefault::Visible(size_t skipped) const {
  Screens visible;
  // With A and B full and the popups C and D above them, skipping none gives D, C, B, and skipping
  // one gives C, B.
  for (size_t i = screens.size() - skipped; i-- > 0;) {
    if (visible.emplace_back(screens[i])->IsFullScreen()) break;
  }
  return visible;
}

}  // namespace dizerod
