/*
 * Moves screens on and off one stack, awaiting their state steps in turn. What happens to the
 * screens around the one that moves is left to the virtual Cover, CoverBelowTop and Uncover. The
 * operations suspend halfway through a change, so they must run one at a time, as ScreenManager's
 * lock makes them. Screens that left are returned to the caller, not destroyed here.
 */
#include "KivUI/Screens/Roots/IRoot.h"

#include "KivUtils/TaskHelpers.h"

namespace dizerod {

UIScreen* IRoot::TryGetScreen(const std::type_info& type) const {
  for (const Ref<UIScreen>& each : screens) {
    if (UIScreen& screen = *each; typeid(screen) == type) return &screen;
  }
  return nullptr;
}

// The overlay comes before Cover, while the screens below are still showing. The push comes after
// it, since Cover takes the whole stack to be what lies below.
Task<IRoot::Screens> IRoot::AddTopScreen(Ref<UIScreen> screen, CancellationToken token) {
  co_await AddOverlay(screen, token);
  co_await Cover(screen, token);
  screens.push_back(screen);
  MoveToRoot(screen->GetNode());
  Draw(*screen, token);
  co_await Present(screen, token);
  co_return Screens();
}

Task<IRoot::Screens> IRoot::ChangeScreen(Ref<UIScreen> screen, CancellationToken token) {
  const Ref<UIScreen> old = TopScreen();
  if (!old) co_return co_await AddTopScreen(screen, token);

  co_await AddOverlay(screen, token);
  MoveToRoot(screen->GetNode());
  CoverBelowTop(*screen, token);
  // Goes in right under the old screen, so that dismissing that one leaves this on top: A, old
  // becomes A, new, old and then A, new. CoverBelowTop has to run earlier, as it skips just one
  // screen from the top.
  screens.insert(screens.end() - 1, screen);
  if (screen->IsFullScreen() && !old->IsFullScreen()) {
    // Under the old popup's overlay too, until both are gone.
    screen->GetNode().SetSiblingIndex(old->GetNode().SiblingIndex() - 1);
  } else {
    // A popup has to stay above its own overlay, so the old screen is raised instead.
    old->GetNode().SetSiblingIndex(screen->GetNode().SiblingIndex());
  }
  Draw(*screen, token);

  co_await Step(old->SetStateToFocusOut(token), token);
  co_await Dismiss(old, token);
  co_await Present(screen, token);
  co_return Screens(1, old);
}

Task<IRoot::Screens> IRoot::RemoveTopScreen(CancellationToken token) {
  const Ref<UIScreen> old = TopScreen();
  if (!old) co_return Screens();
  co_await Step(old->SetStateToFocusOut(token), token);
  co_await Dismiss(old, token);
  // Uncover uses the top screen without a check, so it must not be reached with an empty stack.
  if (!screens.empty()) co_await Step(Uncover(old.Get(), token), token);
  co_return Screens(1, old);
}

Task<IRoot::Screens> IRoot::RemoveScreen(Ref<UIScreen> screen, CancellationToken token) {
  if (!Contains(screen)) co_return Screens();
  if (screen == screens.back()) co_return co_await RemoveTopScreen(token);
  // The top screen stays the same, so there is nothing to uncover.
  co_await Dismiss(screen, token);
  co_return Screens(1, screen);
}

Task<IRoot::Screens> IRoot::RemoveUntilScreen(Ref<UIScreen> target, CancellationToken token) {
  if (!Contains(target) || target == screens.back()) co_return Screens();

  // With the stack A, B, C, D and the target B, this holds D, C.
  const Screens removed(screens.rbegin(), std::find(screens.rbegin(), screens.rend(), target));
  std::vector<Task<>> steps;
  for (const Ref<UIScreen>& screen : removed) {
    steps.push_back(screen->SetStateToFocusOut(token));
    steps.push_back(screen->SetStateToDismiss(token));
    RemoveOverlay(*screen);
  }
  // A sweep cancels the token and empties the stack, after which the subtraction below would wrap
  // round.
  token.ThrowIfCanceled();
  screens.resize(screens.size() - removed.size());
  steps.push_back(Uncover(nullptr, token));
  co_await Step(WhenAll(std::move(steps)), token);
  co_return removed;
}

IRoot::Screens IRoot::RemoveAllScreens() {
  // Emptied before the dismiss events, so that their handlers already see an empty stack.
  Screens removed = std::exchange(screens, {});
  for (const Ref<UIScreen>& screen : removed) {
    RemoveOverlay(*screen);
    screen->ForceCallDismiss();
  }
  return removed;
}

Task<> IRoot::Step(Task<> step, const CancellationToken& token) {
  return AsyncTaskExtensions::Wait(std::move(step), token);
}

Task<> IRoot::Refocus(UIScreen& screen, const CancellationToken& token) {
  screen.GetNode().SetActive(true);
  Task<> focusIn = screen.SetStateToFocusIn(token);
  screen.ForceUpdateScreen(token);
  return focusIn;
}

void IRoot::MoveToRoot(Node& node) const {
  node.SetParent(*transform);
  node.StretchOverParent();
  node.SetActive(true);
}

bool IRoot::Contains(const Ref<UIScreen>& screen) const {
  return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

Task<> IRoot::Dismiss(Ref<UIScreen> screen, CancellationToken token) {
  // The stack changes only after this step; if it throws, the screen is still on the stack.
  co_await Step(screen->SetStateToDismiss(token), token);
  std::erase(screens, screen);
  screen->GetNode().SetActive(false);
  RemoveOverlay(*screen);
}

Task<> IRoot::Present(Ref<UIScreen> screen, CancellationToken token) {
  co_await Step(screen->SetStateToPresent(token), token);
  co_await Step(screen->SetStateToFocusIn(token), token);
}

}  // namespace dizerod
