#pragma once

#include <cstdint>
#include <string>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Color.h"
#include "KivEvents/IEvent.h"

namespace dizerod {

namespace TweenTaskExtensions {
// Cancelled when the tween is killed first; a cancelled token kills it.
Task<> ToTask(const Tween& tween, const CancellationToken& token);
Tween WithCancellation(Tween tween, const CancellationToken& token);
}  // namespace TweenTaskExtensions

namespace ComponentClickExtensions {
// Of the button on that node, which is made if there is none.
IEvent& GetOnClick(Node& node);
}  // namespace ComponentClickExtensions

namespace NumberExtensions {
// 1,234,567
std::string ToAmountText(std::int64_t number, char separator = ',');
}  // namespace NumberExtensions

namespace StringExtensions {
std::string ApplyColor(const std::string& text, Color color);
bool IsEquipmentCategory(const std::string& category);
bool IsMaterialCategory(const std::string& category);
}  // namespace StringExtensions

}  // namespace dizerod
