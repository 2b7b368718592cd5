#pragma once

#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/UI/General/SimpleButton.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"

namespace dizerod {

namespace TipRegister {
// Replaces whatever a tap on the widget did.
void SetMessageTip(Node& widget, const std::string& message, TipPosition position);
}  // namespace TipRegister

namespace RequiredEquipmentValidator {
// The types among these of which the player owns nothing, each once.
std::vector<std::string> GetRequiredEquipmentTypes(const std::vector<const EquipmentInfo*>& required);
// "\n- Mochila a Jato" for each type.
std::string ListTypes(const std::vector<std::string>& types);
}  // namespace RequiredEquipmentValidator

namespace PopupHelper {
// The first click decides. Cancelled when the popup is dismissed before any.
Task<bool> WaitConfirmation(const UIScreen& popup, SimpleButton& confirmButton,
                            const std::vector<SimpleButton*>& cancelButtons = {});
}  // namespace PopupHelper

}  // namespace dizerod
