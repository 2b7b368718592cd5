/*
 * Turns the device's safe insets into margins and stretches the node over its parent with them.
 * Restore asks the subclass for its Margin, which picks one pair of opposite insets and leaves the
 * arithmetic to Calculate.
 */
#include "KivTools/SafeArea.h"

#include "Engine/Core/Device.h"

namespace dizerod {

SafeArea::Distances SafeArea::Calculate(float firstInset, float secondInset) const {
  constexpr float kTolerance = 0.01f;
  // Insets that add up to about zero give no margins at all, so the offsets of enabled edges are
  // dropped as well.
  if (std::abs(firstInset + secondInset) <= kTolerance) return {};
  if (first.enabled && second.enabled) {
    if (firstInset + secondInset < 0) return {};
    firstInset = secondInset = std::max(firstInset, secondInset);
  }
  // Offsets are added after the larger inset is shared: insets 44 and 0 with offsets 0 and 10 give
  // 44 and 54 when both edges are enabled.
  return {first.enabled ? firstInset + first.offset : 0, second.enabled ? secondInset + second.offset : 0};
}

void SafeArea::Restore() {
  GetNode().StretchOverParent(Margin());
  GetNode().rotation = 0;
  GetNode().scale = {1, 1};
}

SafeArea::Distances SafeAreaHorizontal::CalculateWidth() const {
  return Calculate(Device::Current().safeInsets.left, Device::Current().safeInsets.right);
}

Insets SafeAreaHorizontal::Margin() const {
  const Distances distances = CalculateWidth();
  return {.left = distances.first, .right = distances.second};
}

SafeArea::Distances SafeAreaVertical::CalculateWidth() const {
  return Calculate(Device::Current().safeInsets.top, Device::Current().safeInsets.bottom);
}

Insets SafeAreaVertical::Margin() const {
  const Distances distances = CalculateWidth();
  return {.top = distances.first, .bottom = distances.second};
}

}  // namespace dizerod
