/*
 * Serves screens with three independent helpers: a tip on a tap, a check of required equipment
 * against what the player owns, and a popup's answer as an awaitable task.
 */
#include "Game/UI/Utils/ScreenHelpers.h"

#include "Game/App/Provider.h"
#include "Game/UI/Extensions/Extensions.h"
#include "KivUtils/TaskHelpers.h"

namespace dizerod {

void TipRegister::SetMessageTip(Node& widget, const std::string& message, TipPosition position) {
  IEvent& onClick = ComponentClickExtensions::GetOnClick(widget);
  onClick.RemoveAllListeners();
  // The widget is captured by reference and must outlive this listener; the message is copied.
  onClick.AddListener([&widget, message, position] {
    Provider::Instance().TipScreen().ShowMessageTip(widget, message, position);
  });
}

std::vector<std::string> RequiredEquipmentValidator::GetRequiredEquipmentTypes(
    const std::vector<const EquipmentInfo*>& required) {
  std::vector<std::string> missing;
  for (const EquipmentInfo* info : required) {
    const std::string type = info->EquipmentType();
    // With types A, B, A required and only B owned, the result is A once.
    const bool isListed = std::find(missing.begin(), missing.end(), type) != missing.end();
    if (!isListed && !Provider::Instance().EquipmentsCache().HasEquipmentType(type)) missing.push_back(type);
  }
  return missing;
}

std::string RequiredEquipmentValidator::ListTypes(const std::vector<std::string>& types) {
  std::string lines;
  // Each line starts with its break, so the list can follow a heading directly.
  for (const std::string& type : types) lines += "\n- " + Items::Equipments::Type::GetName(type);
  return lines;
}

Task<bool> PopupHelper::WaitConfirmation(const UIScreen& popup, SimpleButton& confirmButton,
                                         const std::vector<SimpleButton*>& cancelButtons) {
  const CompletionSource<bool> source;
  CompletionSourceCancellation::SetCancellationToken(source, popup.DismissCancellationToken());
  const auto answerWith = [&source](SimpleButton& button, bool answer) {
    button.OnClick().RemoveAllListeners();
    // The source is copied into each listener because the clicks come after this function has
    // returned.
    button.OnClick().AddListener([source, answer] { source.TrySetResult(answer); });
  };
  for (SimpleButton* button : cancelButtons) answerWith(*button, false);
  // Wired last, so a button that is also among the cancel buttons confirms.
  answerWith(confirmButton, true);
  return source.GetTask();
}

}  // namespace dizerod
