#include "Game/UI/Screens/Overlays/OnboardingScreen.h"

#include "Game/App/Provider.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"

namespace dizerod {
namespace {

constexpr Vec2 kArrowOffset{20, -4};

// Leaves an empty node of the same placement behind, so that a grid keeps the cell's place.
Undoer Lift(Node& target, Node& newParent) {
  Node& placeholder = target.Parent()->AddChild(
      {.anchor = target.anchor, .position = target.position, .size = target.size, .pivot = target.pivot});
  placeholder.SetSiblingIndex(target.SiblingIndex());
  target.SetParentKeepingWorldPosition(newParent);

  return Undoer([target = Ref(target), placeholder = Ref(placeholder)] {
    if (!placeholder.IsAlive()) return target->Destroy();
    target->SetParent(*placeholder->Parent());
    target->SetSiblingIndex(placeholder->SiblingIndex());
    target->position = placeholder->position;
    target->size = placeholder->size;
    placeholder->Destroy();
  });
}

}  // namespace

Task<> OnboardingScreen::OnInitialize(CancellationToken /*token*/) {
  HideAll();
  UnblockTouch().Keep();
  return {};
}

OnboardingScreen::TouchRestorer OnboardingScreen::SetTouchBlocked(bool isBlocked) {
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

OnboardingScreen::ArrowTargetRestorer OnboardingScreen::ShowArrow(Node& target,
                                                                  ArrowPosition position) const {
  // A screen that was only just shown has not been laid out yet.
  if (auto* screen = target.GetInParents<UIScreen>()) screen->GetNode().UpdateLayout();

  const float side = position == ArrowPosition::Left ? -1 : 1;
  arrow->SetActive(true);
  arrow->SetWorldPosition(target.WorldRect().Center());
  arrow->position +=
      Vec2{side * ((target.WorldRect().Width() + arrow->Size().x) / 2 + kArrowOffset.x), kArrowOffset.y};
  arrow->scale = {-side, 1};
  return Lift(target, *arrowTargetParent);
}

Task<> OnboardingScreen::ShowArrowToClick(Ref<SimpleButton> button, CancellationToken token,
                                          ArrowPosition position) const {
  const ArrowTargetRestorer restorer = ShowArrow(button->GetNode(), position);
  co_await button->OnClick().Wait(token);
}

}  // namespace dizerod
