#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace dizerod {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// What a texture holds, without its pixels: the Renderer paints the patches when it first needs them,
// and may drop the texture and paint them again later. Without a Renderer nothing is ever decoded.
struct Texture {
  // Takes `rowCount` whole rows of RGBA bytes, from row `firstRow` of the area down.
  using Rows = std::function<void(int firstRow, int rowCount, const std::uint8_t* pixels)>;
  // Hands the area's rows to `rows`, from the top, at once or in bands: a large picture then needs no
  // buffer of its own size.
  using Painter = std::function<void(const Rows& rows)>;

  struct Patch {
    PixelRect area;
    Painter paint;
    // The picture file that `paint` decodes, which the browser may have decoded already; or none.
    std::string file;
  };

  int width = 0;
  int height = 0;
  bool isOpaque = false;
  std::vector<Patch> patches;
};

// A part of a texture. In `uv`, `min` is the lower-left corner, whose v is the larger.
struct TextureRegion {
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 1}, {1, 0}};
};

// Packs many small pictures into few textures, so that they are drawn together.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;

  TextureRegion Add(int width, int height, Texture::Painter paint, std::string file = {});
  // For a picture too large to share a page.
  static TextureRegion Alone(int width, int height, bool isOpaque, Texture::Painter paint,
                             std::string file = {});

 private:
  struct Shelf {
    std::shared_ptr<Texture> page;
    PixelRect free;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<Shelf> shelves;
};

}  // namespace dizerod
