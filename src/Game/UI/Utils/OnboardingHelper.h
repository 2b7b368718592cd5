#pragma once

#include "Game/UI/Screens/Overlays/OnboardingScreen.h"
#include "KivUtils/Locker.h"

namespace dizerod {

bool IsOnboarding(const std::string& key);
void CompleteOnboarding(const std::string& key);

// A member of a screen with tutorial steps. It runs them, one run at a time, whenever the screen is
// drawn, presented or focused in, and lends them the tutorial overlay.
class OnboardingHelper {
 public:
  enum class ScreenEvent { Draw, Present, FocusIn };
  using OnboardingCallback = std::function<Task<>(ScreenEvent, CancellationToken)>;

  // Holds the overlay, and gives it back when disposed.
  struct OnboardingStopper {
    // None when this helper holds it already.
    OnboardingScreen* overlay = nullptr;
    Undoer stop;

    OnboardingScreen* operator->() const { return overlay; }
    void Dispose() { stop.Dispose(); }
  };

  explicit OnboardingHelper(UIScreen& screen) : screen(&screen) {}

  // In the screen's initialisation. With the tutorial switched off, the helper stays inert for good.
  void Initialize(OnboardingCallback stepRunner);

  OnboardingStopper StartOnboarding(bool blockTouch = true, bool disableRemoveFromTop = true);
  void StopOnboarding();

  // A step without the overlay: while the key is due, the screen can only be left by going on.
  Task<> KeepScreenOpen(std::string key, Node* closeButton, CancellationToken token);

  const Pinnable& TaskOwner() const { return screen->TaskOwner(); }

 private:
  Task<> Run(ScreenEvent screenEvent);
  void OnFocusOut();
  void OnFocusIn();
  void Dispose();

  UIScreen* screen;
  OnboardingCallback callback;
  Locker locker;
  // Set while this helper holds it.
  WeakRef<OnboardingScreen> overlay;
  OnboardingScreen::TouchRestorer touchRestorer;
  OnboardingScreen::TouchRestorer focusTouchRestorer;
  UIScreen::RemoveFromTopRestorer removeFromTopRestorer;
};

}  // namespace dizerod
