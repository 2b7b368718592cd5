#pragma once

#include "KivUI/Screens/Roots/RootWithOverlay.h"
#include "KivUI/Screens/ScreenCreator.h"
#include "KivUtils/Locker.h"

namespace dizerod {

// Creates screens, keeps a stack on each root node, and runs every transition one at a time in the
// order of the calls. It must be owned by a shared_ptr. Without a root node, an operation works on the
// current root.
class ScreenManager : public std::enable_shared_from_this<ScreenManager> {
 public:
  // With an overlay template every stack is a RootWithOverlay, else a RootDefault.
  ScreenManager(Node& root, Node& waitRoot, std::optional<Template<UIScreenOverlay>> overlayTemplate = {},
                std::unique_ptr<IScreenCreator> screenCreator = std::make_unique<AssetScreenCreator>());

  CancellationToken MainCancellationToken() const { return mainSource.Token(); }

  // Initialised, inactive and on no stack: set it up, then add it or change it in.
  template <class T>
  Task<Ref<T>> CreateScreen(CancellationToken token = {}) {
    const Ref<UIScreen> screen = co_await Create(&typeid(T), token);
    co_return static_cast<T&>(*screen);
  }
  // For a screen that was created and will not be shown after all.
  void DiscardScreen(UIScreen& screen);

  Task<> AddTopScreen(UIScreen& screen, Node* root = nullptr);
  Task<> ChangeScreen(UIScreen& screen, Node* root = nullptr);
  // Leaves a screen that has disabled its removal from the top.
  Task<> RemoveTopScreen(Node* root = nullptr);
  // The same two for a request made on one screen, which may have gone or been covered by the time that
  // its turn comes. Then the removal does nothing, and the change is cancelled and discards `screen`.
  Task<> ChangeIfOnTop(UIScreen& old, UIScreen& screen);
  Task<> RemoveIfOnTop(UIScreen& screen);
  Task<> RemoveScreen(UIScreen& screen);
  Task<> RemoveUntilScreen(UIScreen& screen);
  template <class T>
  Task<> RemoveUntilScreen(Node* root = nullptr) {
    return RemoveUntilScreen(GetScreen<T>(root));
  }
  Task<> RemoveAllScreens(Node* root = nullptr);
  // For a restart: within the call, it ends every transition and creation and releases every screen.
  void RemoveAllScreensFromAllRoots();

  // By exact type, bottom first.
  template <class T>
  T* TryGetScreen(Node* root = nullptr) {
    return static_cast<T*>(GetRoot(root).TryGetScreen(typeid(T)));
  }
  template <class T>
  T& GetScreen(Node* root = nullptr) {
    if (T* screen = TryGetScreen<T>(root)) return *screen;
    throw Error("There is no screen with type {}", FullTypeName(typeid(T)));
  }
  // Also of a derived type.
  template <class T = UIScreen>
  T* GetTopScreen(Node* root = nullptr) {
    return dynamic_cast<T*>(GetRoot(root).TopScreen());
  }
  template <class T>
  bool IsTopScreen(Node* root = nullptr) {
    const UIScreen* top = GetTopScreen(root);
    return top && typeid(*top) == typeid(T);
  }
  int GetNumberOfScreens(Node* root = nullptr) { return GetRoot(root).GetNumberOfScreens(); }

  // Creations and transitions asked for and not yet ended.
  bool HasWorkUnderWay() const { return *workUnderWay > 0; }
  // Of creations and transitions asked for since the manager was made.
  int RequestCount() const { return requestCount; }

  Node& CurrentRootTransform() const { return *currentRoot; }
  Undoer SetCurrentRoot(Node& root);
  Undoer DisableRemoveTopScreen();
  void Dispose();

 private:
  using Operation = std::function<Task<IRoot::Screens>(const CancellationToken&)>;

  Task<Ref<UIScreen>> Create(const std::type_info* type, CancellationToken token);
  Task<> RunLocked(Operation operation);
  Undoer CountWork();
  Task<> Show(UIScreen& screen, Node* root,
              Task<IRoot::Screens> (IRoot::*show)(Ref<UIScreen>, CancellationToken));
  Task<IRoot::Screens> RemoveTop(Node* root, const CancellationToken& token);
  IRoot& GetRoot(Node* node);
  void DestroyScreen(const Ref<UIScreen>& screen);

  Node* currentRoot;
  Node* waitRoot;
  std::optional<Template<UIScreenOverlay>> overlayTemplate;
  std::unique_ptr<IScreenCreator> screenCreator;
  // In the order of their first use.
  std::vector<std::shared_ptr<IRoot>> roots;
  // Every screen created and not yet released, on a stack or not.
  IRoot::Screens created;
  Locker locker;
  CancellationSource mainSource;
  int disableRemoveTopScreenCount = 0;
  // Shared with the tasks, which may end after the manager.
  std::shared_ptr<int> workUnderWay = std::make_shared<int>(0);
  int requestCount = 0;
};

}  // namespace dizerod
