/*
 * Shows two kinds of tip: a banner that times itself out, and a bubble placed beside an origin
 * node. The screen sets the text first and then shows the tip, because the bubble's placement
 * depends on the size its text gives it. Both tips start hidden.
 */
#include "Game/UI/Screens/Overlays/TipScreen.h"

#include "Engine/Core/Device.h"
#include "Engine/Input/Input.h"
#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/UI/Extensions/Extensions.h"
#include "KivUtils/FadeExtensions.h"

namespace dizerod {

Task<> AlertTip::ShowAsync() {
  // Stops a banner that is still running, whose fade-out would otherwise hide the new message too
  // early.
  sequence.Cancel();
  sequence = CancellationSource(DestroyToken());
  const CancellationToken token = sequence.Token();

  Node& node = GetNode();
  node.SetActive(true);
  // Not awaited, so that the scaling runs alongside the fade-in below.
  TweenTaskExtensions::WithCancellation(
      Tween::Scale(node, {0.1f, 0.1f}, {1, 1}, {.duration = 0.175f, .ease = Ease::OutBack}), token);
  co_await FadeExtensions::FadeIn(node, 0.15f, token);
  co_await Delay(1900ms, token);
  co_await FadeExtensions::FadeOut(node, 0.15f, token);
}

void AlertTip::Hide() {
  sequence.Cancel();
  GetNode().SetActive(false);
}

void MessageTip::Show() {
  hasCalledShow = true;
  GetNode().SetActive(true);
}

// The release that showed the tip must not hide it again.
void MessageTip::OnUpdate() {
  if (!std::exchange(hasCalledShow, false) && Input::Current().WasPointerReleased()) Hide();
}

void TipScreen::OnCreate() {
  alertTip->Hide();
  messageTip->Hide();
}

void TipScreen::ShowAlertTip(const std::string& message) const {
  alertTip->messageText->SetText(message);
  alertTip->Show();
}

void TipScreen::ShowMessageTip(const Node& origin, const ItemInfo& item, TipPosition position) const {
  ShowMessageTip(origin, item.GetName(1) + ": " + item.description, position);
}

void TipScreen::ShowMessageTip(const Node& origin, const std::string& message, TipPosition position,
                               float spacing) const {
  messageTip->messageText->SetText(message);
  AlignTip(spacing, position, origin, messageTip->GetNode());
  messageTip->Show();
}

void TipScreen::AlignTip(float spacing, TipPosition position, const Node& origin, Node& tip) {
  // The text has just changed, and the size read below must already reflect it.
  tip.UpdateLayout();
  // The origin's rectangle in the coordinates of the tip's parent, which SetLocalPosition expects.
  const Rect around = tip.Parent()->WorldTransform().Inverse().Apply(origin.WorldRect());
  const bool isAbove = position == TipPosition::Top;
  // Pivots on the edge that faces the origin, so a taller tip grows away from it.
  tip.pivot = {0.5f, isAbove ? 0 : 1};

  const float half = Device::Current().screenSize.x / 2;
  const float left = around.Center().x - tip.Size().x / 2;
  const float right = left + tip.Size().x;
  float x = around.Center().x;
  // With a half width of 400, a centre at -380 and a tip 200 wide, left is -480; x moves by 80 +
  // 12 to -288, and the tip then starts at -388, 12 inside the side.
  if (left < -half) x += -half - left + kBorder;
  if (right > half) x += half - right - kBorder;
  tip.SetLocalPosition({x, isAbove ? around.max.y + spacing : around.min.y - spacing});
}

}  // namespace dizerod
