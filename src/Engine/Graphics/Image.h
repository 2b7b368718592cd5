#pragma once

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Sprite.h"

namespace dizerod {

// A sprite stretched over its node, nine-sliced when it has borders. Without a sprite, plain colour.
class Image : public Graphic {
 public:
  enum class Mode {
    Stretch,
    // As large as fits, undistorted.
    Fit,
    // Repeated at its own size, and moved by `tileOffset`.
    Tile,
    // Shortened to `fillAmount` of the width, from the left.
    FillHorizontal,
    // A slice of `fillAmount` of a turn, clockwise from the top.
    FillRadial,
  };

  explicit Image(Sprite sprite = {}, Color tint = {}, Mode mode = Mode::Stretch);

  Sprite sprite;
  Mode mode;
  float fillAmount = 1;
  // In tiles.
  Vec2 tileOffset;
  // Cross-fades to the sprite's desaturated copy.
  float greyAmount = 0;

 private:
  void OnDraw(Canvas& canvas) override;
  void Draw(Canvas& canvas, const TextureRegion& region, Color tint) const;
  void DrawWhole(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const;
  void DrawSliced(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const;
  void DrawTiled(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const;
  void DrawRadial(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const;
};

// A child that shows a sprite, at the sprite's own size unless the placement sizes or stretches it.
Image& AddImage(Node& parent, const Sprite& sprite, Placement placement = {}, Color tint = {});

// A child that shows one layer of a figure drawn on a shared canvas, turning about the layer's hinge.
Image& AddLayer(Node& parent, const Sprite& sprite);

}  // namespace dizerod
