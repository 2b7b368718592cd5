/*
 * Does the 2D geometry of points, boxes and affine maps, with y pointing up and angles taken and
 * given in degrees. Transforms compose with `*`: a point goes through the right-hand one first,
 * and Inverse takes it back. Boxes keep their corners as given, and their tests count on min not
 * exceeding max.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace dizerod {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
  return degrees * kPi / 180;
}

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// `t` is not clamped, so values outside 0 to 1 extrapolate.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The unit vector at an angle, counter-clockwise from the right.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// From -180 to 180. It undoes Direction up to whole turns, so 270 comes back as -90.
inline float AngleOf(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * 180 / kPi;
}

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2{};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // (0, 0) is the lower-left corner and (1, 1) the upper-right one.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Edges that only touch do not count, though Contains includes them: boxes spanning 0 to 1 and 1
  // to 2 share a point but do not overlap.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // For boxes that lie apart, min exceeds max on some axis, so the result is only a real box if
  // they meet.
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  void Include(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }

  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// An affine map from a node's own space to an outer one.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 position, float degrees, Vec2 scale) noexcept {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x axis turned a quarter counter-clockwise. Scaling comes before rotation,
    // so each factor acts along the node's own axis.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 vector) const noexcept { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Apply(Vec2 point) const noexcept { return origin + ApplyToVector(point); }

  // The upright box around a transformed rectangle.
  Rect Apply(const Rect& rect) const noexcept {
    // Rotation can make any corner the outermost, so all four are taken in.
    Rect bounds{Apply(rect.min), Apply(rect.min)};
    bounds.Include(Apply(rect.max));
    bounds.Include(Apply(Vec2{rect.min.x, rect.max.y}));
    bounds.Include(Apply(Vec2{rect.max.x, rect.min.y}));
    return bounds;
  }

  Transform operator*(const Transform& inner) const noexcept {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  bool IsInvertible() const noexcept { return Determinant() != 0; }

  // A transform that flattens its space has no inverse; everything then maps to the origin.
  Transform Inverse() const noexcept {
    const float factor = IsInvertible() ? 1 / Determinant() : 0;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // Undoes the translation in the inverse's own axes: a scale of 2 at (10, 0) has determinant 4,
    // inverse axes of length 0.5 and so an origin of (-5, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  float Determinant() const noexcept { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace dizerod
