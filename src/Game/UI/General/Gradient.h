/*
 * Recolours a graphic's vertices by their place in its rectangle, once the constructor has set it
 * as the graphic's mesh modifier.
 */
#pragma once

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"

namespace dizerod {

// Tints a graphic from `color2` to `color1`: upwards at angle 0, rightwards at 90 degrees.
class Gradient : public Script, public IMeshModifier {
 public:
  explicit Gradient(Graphic& graphic) { graphic.meshModifier = this; }

  Color color1;
  Color color2;
  float angle = 0;
  bool ignoreRatio = true;

  void ModifyMesh(const Rect& rect, std::span<MeshVertex> vertices) const override {
    if (!IsEnabled()) return;
    Vec2 direction = Direction(angle);
    if (!ignoreRatio) direction = Normalized({direction.x * rect.Height() / rect.Width(), direction.y});
    for (MeshVertex& vertex : vertices) {
      const Vec2 fromCentre = (vertex.position - rect.min) / rect.Size() - 0.5f;
      // Multiplies the vertex's own colour rather than replacing it. At angle 0, a bottom vertex
      // has fromCentre.y at -0.5, which gives 0 and so `color2`; a top one gives 1 and `color1`.
      vertex.color =
          vertex.color *
          Lerp(color2, color1, Clamp01(0.5f + direction.y * fromCentre.x + direction.x * fromCentre.y));
    }
  }
};

}  // namespace dizerod
