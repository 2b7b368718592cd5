/*
 * Draws a sprite, or plain colour without one, in its node's rectangle. OnDraw chooses between the
 * coloured and the grey region, and Draw fits the rectangle to the mode and passes both to a
 * helper that makes the polygons. Sizes are those of the whole sprite; where only a part of it is
 * painted, `Painted()` places the region within it, in fractions.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Graphics/Canvas.h"

namespace dizerod {
namespace {

using Stops = std::array<float, 4>;

// Where the three slices of one axis begin and end. Borders that do not fit shrink together.
Stops SliceStops(float from, float to, float startBorder, float endBorder) {
  // Borders of 30 and 10 on a length of 20 are halved, which gives the stops 0, 15, 15 and 20.
  const float squeeze = startBorder + endBorder > to - from ? (to - from) / (startBorder + endBorder) : 1;
  return {from, from + startBorder * squeeze, to - endBorder * squeeze, to};
}

}  // namespace

Image::Image(Sprite sprite, Color tint, Mode mode) : sprite(std::move(sprite)), mode(mode) {
  color = tint;
}

void Image::OnDraw(Canvas& canvas) {
  if (color.a <= 0) return;
  canvas.SetModifier(meshModifier);
  if (!sprite) return canvas.DrawRect(canvas.NodeRect(), {}, color);
  // A sprite that is set but not there leaves a gap, not a plain rectangle.
  if (!sprite.IsThere()) return;
  if (greyAmount < 1) Draw(canvas, sprite.Region(), color);
  // Laid over the coloured picture: at 0.3 it has 30% of the tint's alpha. From 1 on, it is drawn
  // alone.
  if (greyAmount > 0) Draw(canvas, sprite.GreyRegion(), color.WithAlpha(color.a * Clamp01(greyAmount)));
}

void Image::Draw(Canvas& canvas, const TextureRegion& region, Color tint) const {
  Rect rect = canvas.NodeRect();
  switch (mode) {
    case Mode::Tile:
      return DrawTiled(canvas, rect, region, tint);
    case Mode::FillRadial:
      return DrawRadial(canvas, rect, region, tint);
    case Mode::Fit: {
      const Vec2 ratio = rect.Size() / sprite.Size();
      // A sprite of 200 by 100 in a square of 100 has the ratios 0.5 and 1, and becomes 100 by 50.
      rect = Rect::Centered(rect.Center(), sprite.Size() * std::min(ratio.x, ratio.y));
      break;
    }
    case Mode::FillHorizontal:
      // Narrows the rectangle itself, so a picture without borders is squeezed rather than cut
      // off.
      rect.max.x = Lerp(rect.min.x, rect.max.x, Clamp01(fillAmount));
      break;
    case Mode::Stretch:
      break;
  }
  if (sprite.Borders().Total() == Vec2{}) return DrawWhole(canvas, rect, region, tint);
  DrawSliced(canvas, rect, region, tint);
}

void Image::DrawWhole(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const {
  canvas.DrawRect({rect.At(sprite.Painted().min), rect.At(sprite.Painted().max)}, region, tint);
}

void Image::DrawSliced(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const {
  const Insets& borders = sprite.Borders();
  const Vec2 size = sprite.Size();
  const Stops x = SliceStops(rect.min.x, rect.max.x, borders.left, borders.right);
  const Stops y = SliceStops(rect.min.y, rect.max.y, borders.bottom, borders.top);
  // Worked out apart from the stops on the screen, so borders that shrink there still show their
  // whole part of the texture.
  const Stops u = SliceStops(0, 1, borders.left / size.x, borders.right / size.x);
  const Stops v = SliceStops(0, 1, borders.bottom / size.y, borders.top / size.y);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // A missing border or a squeezed out middle leaves an empty slice.
      if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
      canvas.DrawRect({{x[column], y[row]}, {x[column + 1], y[row + 1]}}, region, tint,
                      {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
    }
  }
}

void Image::DrawTiled(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const {
  const Vec2 size = sprite.Size();
  // Only the fraction of the offset counts, so 2.25 is the same as 0.25, and -0.25 the same as
  // 0.75. The first tile thus begins at the rectangle's lower left corner or less than one tile
  // before it.
  const Vec2 origin =
      rect.min -
      Vec2{tileOffset.x - std::floor(tileOffset.x), tileOffset.y - std::floor(tileOffset.y)} * size;
  // In tiles: a width of 100 with tiles of 40 and an offset of 0.25 spans 110 / 40 = 2.75, so
  // columns 0 to 2 are drawn.
  const Vec2 span = (rect.max - origin) / size;
  for (int row = 0; static_cast<float>(row) < span.y; ++row) {
    for (int column = 0; static_cast<float>(column) < span.x; ++column) {
      const Vec2 cell{column, row};
      const Rect tile{origin + (cell + sprite.Painted().min) * size,
                      origin + (cell + sprite.Painted().max) * size};
      if (!tile.Overlaps(rect)) continue;
      const Rect shown = tile.Intersection(rect);
      // The texture is cut by the same fractions as the tile, so tiles at the edges are cropped
      // and not squeezed.
      canvas.DrawRect(shown, region, tint,
                      {(shown.min - tile.min) / tile.Size(), (shown.max - tile.min) / tile.Size()});
    }
  }
}

// A fan from the centre through the points where the turn passes the picture's corners.
void Image::DrawRadial(Canvas& canvas, const Rect& rect, const TextureRegion& region, Color tint) const {
  if (fillAmount <= 0) return;
  const Rect painted{rect.At(sprite.Painted().min), rect.At(sprite.Painted().max)};
  // At most the centre, the five marks below and the end of the turn.
  std::array<MeshVertex, 7> fan;
  size_t count = 0;
  const auto add = [&](Vec2 fraction) {
    fan[count++] = {painted.At(fraction), tint, region.uv.At(fraction)};
  };
  const auto addOnEdge = [&](float degrees) {
    const Vec2 ray = Direction(90 - degrees);
    // Dividing by the longer component pushes the ray out to the edge of a square: (0.71, 0.71)
    // becomes (1, 1), a corner.
    add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };

  const float turn = 360 * Clamp01(fillAmount);
  add({0.5f, 0.5f});
  for (const float degrees : {0.0f, 45.0f, 135.0f, 225.0f, 315.0f}) {
    // A mark right at the end of the turn is left to the last point. A quarter turn adds 0, 45 and
    // then 90 degrees.
    if (degrees < turn) addOnEdge(degrees);
  }
  addOnEdge(turn);
  canvas.DrawPolygon(region.texture, std::span(fan).first(count));
}

Image& AddImage(Node& parent, const Sprite& sprite, Placement placement, Color tint) {
  // Only a point anchor takes the sprite's own size; an anchor that spans an area is left as
  // given.
  if (sprite && placement.size == Vec2{} && placement.anchor.min == placement.anchor.max) {
    placement.size = sprite.Size();
  }
  return parent.AddChild(placement).Add<Image>(sprite, tint);
}

Image& AddLayer(Node& parent, const Sprite& sprite) {
  // The position makes up for the pivot, so the layer stays centred on its anchor: a pivot of
  // (0.5, 0) on a height of 200 moves it down by 100.
  return AddImage(
      parent, sprite,
      {.name = sprite.Name(), .position = (sprite.Pivot() - 0.5f) * sprite.Size(), .pivot = sprite.Pivot()});
}

}  // namespace dizerod
