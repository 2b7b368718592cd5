/*
 * Reserves places in textures and returns the regions to draw them by; pixels come later, from the
 * painter stored with each patch. Small pictures stand side by side on shelves, which are stacked
 * down shared pages, while a picture on its own gets a texture of its exact size.
 */
#include "Engine/Graphics/Texture.h"

namespace dizerod {
namespace {

// The region ends at the centres of its outer pixels, so filtering never reads a neighbour.
TextureRegion AddPatch(const std::shared_ptr<Texture>& texture, PixelRect area, Texture::Painter paint,
                       std::string file) {
  texture->patches.push_back({area, std::move(paint), std::move(file)});
  const Vec2 size{texture->width, texture->height};
  return {texture,
          {(Vec2{area.x, area.y + area.height} + Vec2{0.5f, -0.5f}) / size,
           (Vec2{area.x + area.width, area.y} + Vec2{-0.5f, 0.5f}) / size}};
}

}  // namespace

TextureRegion Atlas::Add(int width, int height, Texture::Painter paint, std::string file) {
  Shelf& shelf = ShelfFor(width, height);
  const PixelRect area{shelf.free.x, shelf.free.y, width, height};
  // One column stays empty between neighbours.
  shelf.free.x += width + 1;
  shelf.free.width -= width + 1;
  return AddPatch(shelf.page, area, std::move(paint), std::move(file));
}

TextureRegion Atlas::Alone(int width, int height, bool isOpaque, Texture::Painter paint, std::string file) {
  const auto texture = std::make_shared<Texture>(Texture{width, height, isOpaque});
  return AddPatch(texture, {0, 0, width, height}, std::move(paint), std::move(file));
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  constexpr int kHeightStep = 16;
  // Rounds up to a multiple of 16 with at least one row to spare: 15 gives 16, but 16 gives 32.
  const int shelfHeight = (height + kHeightStep) / kHeightStep * kHeightStep;

  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.free.width >= width && shelf.free.height >= shelfHeight;
    // A low picture must not waste a high shelf: one that needs 32 rows accepts a shelf of up to
    // 48.
    const bool isSnug = shelf.free.height <= shelfHeight * 3 / 2;
    if (fits && isSnug && (!best || shelf.free.height < best->free.height)) best = &shelf;
  }
  if (best) return *best;

  // New shelves go below the last one only. With no shelf yet, top is the page's end, which forces
  // a new page.
  const int top = shelves.empty() ? kPageSize : shelves.back().free.y + shelves.back().free.height;
  if (top + shelfHeight <= kPageSize) {
    return shelves.emplace_back(Shelf{shelves.back().page, {0, top, kPageSize, shelfHeight}});
  }
  const auto page = std::make_shared<Texture>(Texture{kPageSize, kPageSize});
  return shelves.emplace_back(Shelf{page, {0, 0, kPageSize, shelfHeight}});
}

}  // namespace dizerod
