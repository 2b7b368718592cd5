#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Engine/Core/Service.h"
#include "Engine/Graphics/Texture.h"

namespace dizerod {

// The game's typeface in its two weights. Measures are fractions of the text size and the same on
// every device; only the pictures of the glyphs depend on the pixel density.
class Font : public Service<Font> {
 public:
  struct Glyph {
    // Without a texture for a glyph that leaves no ink.
    TextureRegion region;
    // From the pen's place on the baseline.
    Rect box;
  };

  // The height of a capital letter, by which lines are centred.
  static constexpr float kCapHeight = 0.7f;

  Font();
  ~Font();

  // Reads both faces now rather than at the first text: a page does it as it loads, under its cover.
  void OpenAhead();
  float Advance(char32_t code, bool isBold);
  // `outline` fattens the glyph by that fraction of the size.
  const Glyph& GetGlyph(char32_t code, bool isBold, float pixelSize, float outline);

 private:
  struct Face;

  Face& GetFace(bool isBold);
  Glyph Rasterise(char32_t code, bool isBold, int pixelSize, int outline);

  std::array<std::unique_ptr<Face>, 2> faces;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace dizerod
