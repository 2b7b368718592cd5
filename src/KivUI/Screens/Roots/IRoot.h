#pragma once

#include <typeinfo>

#include "Engine/Scene/Ref.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

// A stack of screens on one node, and what both kinds of stack do alike. Each operation gives the
// screens that left, for the manager to release.
class IRoot : public std::enable_shared_from_this<IRoot> {
 public:
  using Screens = std::vector<Ref<UIScreen>>;

  explicit IRoot(Node& transform) : transform(&transform) {}
  virtual ~IRoot() = default;

  Node& Transform() const { return *transform; }
  UIScreen* TopScreen() const { return screens.empty() ? nullptr : screens.back().Get(); }
  int GetNumberOfScreens() const { return static_cast<int>(screens.size()); }
  // The lowest screen of exactly that type.
  UIScreen* TryGetScreen(const std::type_info& type) const;

  Task<Screens> AddTopScreen(Ref<UIScreen> screen, CancellationToken token);
  Task<Screens> ChangeScreen(Ref<UIScreen> screen, CancellationToken token);
  Task<Screens> RemoveTopScreen(CancellationToken token);
  Task<Screens> RemoveScreen(Ref<UIScreen> screen, CancellationToken token);
  // Those above the target, top first.
  Task<Screens> RemoveUntilScreen(Ref<UIScreen> target, CancellationToken token);
  // Bottom first. They only get their dismiss event.
  Screens RemoveAllScreens();

 protected:
  // Before a screen comes in.
  virtual Task<> AddOverlay(Ref<UIScreen> /*screen*/, CancellationToken /*token*/) { return {}; }
  virtual void RemoveOverlay(UIScreen& /*screen*/) {}
  // Hides what a screen that comes on top will cover.
  virtual Task<> Cover(Ref<UIScreen> incoming, CancellationToken token) = 0;
  // The same for a screen that is about to take the place of the top one.
  virtual void CoverBelowTop(UIScreen& /*incoming*/, const CancellationToken& /*token*/) {}
  // Brings the top of the stack back; `removed` was right above it, or is none after several left.
  virtual Task<> Uncover(UIScreen* removed, const CancellationToken& token) = 0;
  virtual void Draw(UIScreen& screen, const CancellationToken& token) { screen.DrawScreen(token); }

  // A state step, given up when the manager is swept.
  static Task<> Step(Task<> step, const CancellationToken& token);
  // Activates a screen, starts its focus-in and updates it.
  static Task<> Refocus(UIScreen& screen, const CancellationToken& token);
  void MoveToRoot(Node& node) const;

  // Bottom first.
  Screens screens;

 private:
  bool Contains(const Ref<UIScreen>& screen) const;
  Task<> Dismiss(Ref<UIScreen> screen, CancellationToken token);
  Task<> Present(Ref<UIScreen> screen, CancellationToken token);

  Node* transform;
};

}  // namespace dizerod
