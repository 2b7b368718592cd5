#pragma once

#include "Game/UI/General/SimpleButton.h"
#include "Game/UI/General/SmartText.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

// The one overlay that every tutorial step draws on. Steps take it through their OnboardingHelper.
class OnboardingScreen : public UIFullScreen<> {
 public:
  enum class ArrowPosition { Left, Right };
  using TouchRestorer = Undoer;
  using ArrowTargetRestorer = Undoer;

  struct Message {
    const char* title;
    const char* text;
    // Of the box's centre.
    Vec2 position;
    bool showNextIcon = false;
    bool showOverlay = true;
  };

  SmartText* titleText = nullptr;
  SmartText* messageText = nullptr;
  Node* nextIcon = nullptr;
  Node* messageContainer = nullptr;
  Node* arrow = nullptr;
  Node* touchBlocker = nullptr;
  Node* overlayImage = nullptr;
  // Above the blocker and the dimming.
  Node* arrowTargetParent = nullptr;

  TouchRestorer BlockTouch() { return SetTouchBlocked(true); }
  TouchRestorer UnblockTouch() { return SetTouchBlocked(false); }
  // All but the blocker.
  void HideAll() const;

  // Until the text is all there; the box then stays up.
  Task<> ShowMessage(const Message& message, const CancellationToken& token) const;
  static Task<> WaitContinueClick(const CancellationToken& token);

  // Lifts the target above the blocker. Its place is held: it moves with it, and returns to it.
  ArrowTargetRestorer ShowArrow(Node& target, ArrowPosition position = ArrowPosition::Left);
  // The arrow stays after the click.
  Task<> ShowArrowToClick(Ref<SimpleButton> button, CancellationToken token,
                          ArrowPosition position = ArrowPosition::Left);

 private:
  Task<> OnInitialize(CancellationToken token) override;
  void OnLayout() override { FollowLiftedPlace(); }
  TouchRestorer SetTouchBlocked(bool isBlocked);
  void FollowLiftedPlace() const;

  WeakRef<Node> lifted;
  WeakRef<Node> liftedPlace;
};

}  // namespace dizerod
