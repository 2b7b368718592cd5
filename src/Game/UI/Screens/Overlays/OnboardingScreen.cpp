/*
 * Draws the tutorial overlay: a message box, a touch blocker, and an arrow beside a target that is
 * lifted above the blocker so it can still be tapped. Changes to the blocker and the target come
 * back as restorers that undo them when released. While a target is lifted, an empty node keeps
 * its old place, and each layout pass moves the target and the arrow after that node.
 */
#include "Game/UI/Screens/Overlays/OnboardingScreen.h"

#include "Game/App/Provider.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"

namespace dizerod {
namespace {

// x is the gap between arrow and target on either side; y shifts the arrow from the target's
// centre.
constexpr Vec2 kArrowOffset{20, -4};

// An empty node of the same placement, so that a grid keeps a cell's place.
Node& AddPlaceholder(const Node& target) {
  // The target must have a parent, which also becomes the placeholder's.
  Node& placeholder = target.Parent()->AddChild(
      {.anchor = target.anchor, .position = target.position, .size = target.size, .pivot = target.pivot});
  placeholder.SetSiblingIndex(target.SiblingIndex());
  return placeholder;
}

Undoer Lift(Node& target, Node& placeholder, Node& newParent) {
  target.SetParentKeepingWorldPosition(newParent);
  return Undoer([target = Ref(target), placeholder = Ref(placeholder)] {
    // With the placeholder gone there is no place to return to, and the target would be left
    // stranded on the overlay.
    if (!placeholder.IsAlive()) return target->Destroy();
    target->SetParent(*placeholder->Parent());
    target->SetSiblingIndex(placeholder->SiblingIndex());
    // The target's own position was rewritten while it followed its place; the placeholder still
    // has the original.
    target->position = placeholder->position;
    target->size = placeholder->size;
    placeholder->Destroy();
  });
}

}  // namespace

Task<> OnboardingScreen::OnInitialize(CancellationToken /*token*/) {
  HideAll();
  // Without Keep, the temporary restorer would put the old state back at the end of this
  // statement.
  UnblockTouch().Keep();
  return {};
}

OnboardingScreen::TouchRestorer OnboardingScreen::SetTouchBlocked(bool isBlocked) {
  // Reads the state before the change, so nested calls unwind correctly when undone in reverse
  // order.
  TouchRestorer restorer([blocker = WeakRef(*touchBlocker), wasBlocked = touchBlocker->IsActive()] {
    if (blocker.Get()) blocker.Get()->SetActive(wasBlocked);
  });
  touchBlocker->SetActive(isBlocked);
  return restorer;
}

void OnboardingScreen::HideAll() const {
  for (Node* node : {arrow, overlayImage, messageContainer}) node->SetActive(false);
}

Task<> OnboardingScreen::ShowMessage(const Message& message, const CancellationToken& token) const {
  titleText->SetText(message.title);
  messageContainer->SetLocalPosition(message.position);
  messageContainer->SetActive(true);
  nextIcon->SetActive(message.showNextIcon);
  overlayImage->SetActive(message.showOverlay);
  return messageText->Reveal(message.text, 100ms, token);
}

Task<> OnboardingScreen::WaitContinueClick(const CancellationToken& token) {
  return Provider::Instance().FeedbackScreen().WaitContinueClick(token);
}

OnboardingScreen::ArrowTargetRestorer OnboardingScreen::ShowArrow(Node& target, ArrowPosition position) {
  // A screen that was only just shown has not been laid out yet.
  if (auto* screen = target.GetInParents<UIScreen>()) screen->GetNode().UpdateLayout();

  arrow->SetActive(true);
  // Left keeps the scale at 1; Right mirrors the arrow, and FollowLiftedPlace reads the sign to
  // choose the side.
  arrow->scale.x = position == ArrowPosition::Left ? 1 : -1;
  Node& placeholder = AddPlaceholder(target);
  lifted = target;
  liftedPlace = placeholder;
  ArrowTargetRestorer restorer = Lift(target, placeholder, *arrowTargetParent);
  FollowLiftedPlace();
  return restorer;
}

void OnboardingScreen::FollowLiftedPlace() const {
  Node* target = lifted.Get();
  if (!target || !liftedPlace.Get()) return;
  target->SetWorldPosition(liftedPlace.Get()->WorldPosition());
  const Rect rect = target->WorldRect();
  // Distance between the two centres: a target 200 wide and an arrow 60 wide give 130 + 20 = 150,
  // a gap of 20 between their edges.
  const float distance = (rect.Width() + arrow->Size().x) / 2 + kArrowOffset.x;
  arrow->SetWorldPosition(rect.Center() + Vec2{-arrow->scale.x * distance, kArrowOffset.y});
}

Task<> OnboardingScreen::ShowArrowToClick(Ref<SimpleButton> button, CancellationToken token,
                                          ArrowPosition position) {
  // Lives until the coroutine ends, so the target goes home after a click and after a cancellation
  // alike.
  const ArrowTargetRestorer restorer = ShowArrow(button->GetNode(), position);
  co_await button->OnClick().Wait(token);
}

}  // namespace dizerod
