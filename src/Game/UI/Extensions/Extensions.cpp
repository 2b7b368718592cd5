/*
 * Helpers for UI code: tweens as tasks, click events on nodes, and text for amounts and colours.
 * ToTask settles one source from the tween's callbacks, while WithCancellation makes a cancelled
 * token kill the tween, which comes back through OnKill as a cancelled task.
 */
#include "Game/UI/Extensions/Extensions.h"

#include <fmt/core.h>

#include "Engine/Graphics/Graphic.h"
#include "Game/Constants/Constants.h"
#include "Game/UI/General/SimpleButton.h"
#include "KivUtils/TaskHelpers.h"

namespace dizerod {

Task<> TweenTaskExtensions::ToTask(const Tween& tween, const CancellationToken& token) {
  const CompletionSource<> source;
  // A tween that is already over may never call back, so its task is cancelled at once instead of
  // waiting forever.
  if (!tween.IsActive()) source.TrySetCanceled();
  tween.OnComplete([source] { source.TrySetResult(); });
  // The Try forms let the first outcome stand, so a kill after completion does not turn the result
  // into a cancellation.
  tween.OnKill([source] { source.TrySetCanceled(); });
  WithCancellation(tween, token);
  return source.GetTask();
}

Tween TweenTaskExtensions::WithCancellation(Tween tween, const CancellationToken& token) {
  CancellationTokenHelper::ListenCancel([tween] { tween.Kill(); }, [tween] { return tween.IsActive(); },
                                        token);
  return tween;
}

IEvent& ComponentClickExtensions::GetOnClick(Node& node) {
  if (auto* button = node.Get<SimpleButton>()) return button->OnClick();
  auto* graphic = node.Get<Graphic>();
  (graphic ? *graphic : node.Add<Graphic>()).receivesTouches = true;
  return node.Add<SimpleButton>().OnClick();
}

std::string NumberExtensions::ToAmountText(std::int64_t number, char separator) {
  std::string text = std::to_string(number);
  const size_t firstDigit = number < 0 ? 1 : 0;
  // Goes from the end, so the places still to come do not shift: 1234567 becomes 1234,567 and then
  // 1,234,567. The sign is not counted as a digit, which keeps -123456 from becoming -,123,456.
  for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, separator);
  return text;
}

std::string StringExtensions::ApplyColor(const std::string& text, Color color) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g),
                     ToByte(color.b), text);
}

bool StringExtensions::IsEquipmentCategory(const std::string& category) {
  return category == Items::Category::Equipment;
}

bool StringExtensions::IsMaterialCategory(const std::string& category) {
  return category == Items::Category::Material;
}

}  // namespace dizerod
