/*
 * Finds the two keys around a time and joins them by a straight line, or by a cubic that takes its
 * slopes at the keys from SlopeAt.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Core/Math.h"

namespace dizerod {

float Curve::Evaluate(float time) const noexcept {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  // The returns above leave a key later than `time`, so the search stays inside the list and the
  // span is above zero.
  size_t next = 1;
  while (keys[next].time <= time) ++next;
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (isLinear) return Lerp(from.value, to.value, t);

  const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

// The harmonic mean of the neighbouring slopes, which keeps the curve between its keys.
float Curve::SlopeAt(size_t index) const noexcept {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slope = [](const Key& from, const Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
  };
  const float before = slope(keys[index - 1], keys[index]);
  const float after = slope(keys[index], keys[index + 1]);
  // Slopes of 1 and 3 give 1.5; a turn or a level side gives 0, which also avoids dividing by
  // zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace dizerod
