/*
 * Creates screens and runs the changes to their stacks one at a time. Create works outside the
 * lock and enters the finished screen in `created`, where it stays until DestroyScreen. The calls
 * that show or remove screens go through RunLocked, which waits for its turn, hands the work to
 * the IRoot of the right node and destroys the screens that come back.
 * RemoveAllScreensFromAllRoots does not queue: it cancels what is running or waiting, then empties
 * the stacks and `created`.
 */
#include "KivUI/Screens/ScreenManager.h"

#include "KivUI/Screens/Roots/RootDefault.h"

namespace dizerod {
namespace {

Task<IRoot::Screens> Completed(IRoot::Screens screens) {
  co_return screens;
}

}  // namespace

ScreenManager::ScreenManager(Node& root, Node& waitRoot,
                             std::optional<Template<UIScreenOverlay>> overlayTemplate,
                             std::unique_ptr<IScreenCreator> screenCreator)
    : currentRoot(&root),
      waitRoot(&waitRoot),
      overlayTemplate(std::move(overlayTemplate)),
      screenCreator(std::move(screenCreator)) {
  GetRoot(&root);
}

Undoer ScreenManager::CountWork() {
  ++requestCount;
  ++*workUnderWay;
  // The lambda copies workUnderWay instead of capturing `this`, so it does not reach through the
  // manager when it runs.
  return Undoer([work = workUnderWay] { --*work; });
}

Task<Ref<UIScreen>> ScreenManager::Create(const std::type_info* type, CancellationToken token) {
  const Undoer work = CountWork();
  const CancellationSource creation(MainCancellationToken(), token);
  const Ref<UIScreen> screen =
      co_await screenCreator->InstantiateScreenAsync(type, waitRoot, creation.Token());
  Undoer discard([this, screen] { screenCreator->DestroyScreen(*screen); });
  co_await screen->Initialize(creation.Token());
  // Initialize may end normally despite a cancellation. Without this check a screen could enter
  // `created` after the sweep has been through it.
  creation.Token().ThrowIfCanceled();
  discard.Keep();
  created.push_back(screen);
  co_return screen;
}

void ScreenManager::DiscardScreen(UIScreen& screen) {
  screen.ForceCallDismiss();
  DestroyScreen(screen);
}

Task<> ScreenManager::RunLocked(Operation operation) {
  const Undoer work = CountWork();
  // Taken before the wait for the lock, so that a sweep in the meantime also cancels an operation
  // that has not had its turn.
  const CancellationToken token = MainCancellationToken();
  const Locker::Unlocker turn = co_await locker.Lock(token);
  const IRoot::Screens removed = co_await operation(token);
  // The turn is still held, so the next operation starts only after these screens are gone.
  for (const Ref<UIScreen>& screen : removed) DestroyScreen(screen);
}

Task<> ScreenManager::Show(UIScreen& screen, Node* root,
                           Task<IRoot::Screens> (IRoot::*show)(Ref<UIScreen>, CancellationToken)) {
  // The root is settled at the call, not when the turn comes, so a later SetCurrentRoot does not
  // redirect a waiting operation.
  return RunLocked(
      [this, screen = Ref(screen), root = root ? root : currentRoot, show](const CancellationToken& token) {
        screen->rootTransform = root;
        return (GetRoot(root).*show)(screen, token);
      });
}

Task<> ScreenManager::AddTopScreen(UIScreen& screen, Node* root) {
  return Show(screen, root, &IRoot::AddTopScreen);
}

Task<> ScreenManager::ChangeScreen(UIScreen& screen, Node* root) {
  return Show(screen, root, &IRoot::ChangeScreen);
}

Task<> ScreenManager::RemoveTopScreen(Node* root) {
  // Checked at the call, so a removal that is already queued still goes ahead after a later
  // DisableRemoveTopScreen.
  if (disableRemoveTopScreenCount > 0) return {};
  return RunLocked([this, root = root ? root : currentRoot](const CancellationToken& token) {
    return RemoveTop(root, token);
  });
}

Task<> ScreenManager::ChangeIfOnTop(UIScreen& old, UIScreen& screen) {
  return RunLocked([this, old = Ref(old), screen = Ref(screen)](const CancellationToken& token) {
    // Looked up within the turn, because operations ahead in the queue may have changed the top.
    // The new screen then has no place to go and is discarded.
    if (GetTopScreen(old->rootTransform) != old.Get()) {
      DiscardScreen(*screen);
      throw OperationCanceled();
    }
    screen->rootTransform = old->rootTransform;
    return GetRoot(old->rootTransform).ChangeScreen(screen, token);
  });
}

Task<> ScreenManager::RemoveIfOnTop(UIScreen& screen) {
  if (disableRemoveTopScreenCount > 0) return {};
  return RunLocked([this, screen = Ref(screen)](const CancellationToken& token) {
    Node* root = screen->rootTransform;
    return GetTopScreen(root) == screen.Get() ? RemoveTop(root, token) : Completed({});
  });
}

Task<IRoot::Screens> ScreenManager::RemoveTop(Node* root, const CancellationToken& token) {
  const UIScreen* top = GetTopScreen(root);
  // The top screen can refuse to leave, and then nothing is removed. RemoveScreen does not ask it.
  return top && top->IsRemoveFromTopEnabled() ? GetRoot(root).RemoveTopScreen(token) : Completed({});
}

Task<> ScreenManager::RemoveScreen(UIScreen& screen) {
  return RunLocked([this, screen = Ref(screen)](const CancellationToken& token) {
    return GetRoot(screen->rootTransform).RemoveScreen(screen, token);
  });
}

Task<> ScreenManager::RemoveUntilScreen(UIScreen& screen) {
  return RunLocked([this, screen = Ref(screen)](const CancellationToken& token) {
    return GetRoot(screen->rootTransform).RemoveUntilScreen(screen, token);
  });
}

Task<> ScreenManager::RemoveAllScreens(Node* root) {
  return RunLocked([this, root = root ? root : currentRoot](const CancellationToken& /*token*/) {
    return Completed(GetRoot(root).RemoveAllScreens());
  });
}

void ScreenManager::RemoveAllScreensFromAllRoots() {
  locker.CancelAll();
  mainSource.Cancel();

  IRoot::Screens swept;
  // Goes over a copy, since GetRoot may add to `roots` if a dismiss handler leads to it, which
  // would invalidate the loop.
  for (const auto& root : std::vector(roots)) {
    for (const Ref<UIScreen>& screen : root->RemoveAllScreens()) swept.push_back(screen);
  }
  for (const Ref<UIScreen>& screen : swept) DestroyScreen(screen);
  // Those that were on their way to a stack, or from one.
  while (!created.empty()) DiscardScreen(*created.front());
  // Replaced last, so that work begun after the sweep gets a token that is not cancelled.
  mainSource = CancellationSource();
}

Undoer ScreenManager::SetCurrentRoot(Node& root) {
  // Nested calls lead back only when undone in reverse order: A, B, C, then B, then A.
  return Undoer([self = shared_from_this(), previous = std::exchange(currentRoot, &root)] {
    self->currentRoot = previous;
  });
}

Undoer ScreenManager::DisableRemoveTopScreen() {
  // A count rather than a flag, so removal stays disabled until the last of several holders lets
  // go.
  ++disableRemoveTopScreenCount;
  return Undoer([self = shared_from_this()] { --self->disableRemoveTopScreenCount; });
}

void ScreenManager::Dispose() {
  // Stops waiting and running work, but leaves the screens on their stacks.
  locker.Dispose();
  mainSource.Cancel();
}

IRoot& ScreenManager::GetRoot(Node* node) {
  if (!node) node = currentRoot;
  for (const auto& root : roots) {
    if (&root->Transform() == node) return *root;
  }
  // Having an overlay template decides the kind of stack for each root made here. The stacks are
  // held by pointer, so references to them outlast the growth of `roots`.
  if (overlayTemplate) return *roots.emplace_back(std::make_shared<RootWithOverlay>(*node, *overlayTemplate));
  return *roots.emplace_back(std::make_shared<RootDefault>(*node));
}

void ScreenManager::DestroyScreen(const Ref<UIScreen>& screen) {
  // A screen no longer in `created` has been destroyed already, so a second call does nothing. The
  // argument must not be an element of `created` itself, as erasing shifts the elements.
  if (std::erase(created, screen) == 0) return;
  screen->Finish();
  screenCreator->DestroyScreen(*screen);
}

}  // namespace dizerod
