#include "Engine/Graphics/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using TtfFont = std::unique_ptr<TTF_Font, CloseFont>;

constexpr int kMeasuringSize = 1000;

// Glyphs are made in a few sizes only, so that resizing a window cannot fill the atlas.
int RasterSize(float pixelSize) {
  constexpr std::array kSizes{16, 20, 24, 28, 34, 40, 48, 58, 70, 84, 100, 128};
  return *std::find_if(kSizes.begin(), kSizes.end() - 1,
                       [pixelSize](int size) { return static_cast<float>(size) >= pixelSize * 0.97f; });
}

// The library reads the font again for every glyph that it loads, so it reads it from memory: the bytes
// are those of a face, which outlives its handles.
TtfFont Open(const std::string& bytes, int pixelSize, int outline) {
  TtfFont font(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
  if (!font) throw Error("Can't read the font: {}", TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
  return static_cast<std::uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >>
                                   24);
}

// With one clear pixel all around, for the filter to fade into.
PixelRect InkOf(const SDL_Surface& surface) {
  SDL_Point min{surface.w, surface.h};
  SDL_Point max{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), std::max(max.y, y)};
    }
  }
  return max.x < 0 ? PixelRect{} : PixelRect{min.x - 1, min.y - 1, max.x - min.x + 3, max.y - min.y + 3};
}

}  // namespace

struct Font::Face {
  std::string bytes;
  TtfFont measuring;
  std::unordered_map<char32_t, float> advances;
  // One handle for each raster size and outline, each set once: setting either empties the library's
  // cache of glyphs and works out the metrics again.
  std::map<std::pair<int, int>, TtfFont> drawing;
};

Font::Font() {
  if (TTF_Init() != 0) throw Error("Can't start the font library: {}", TTF_GetError());
}

Font::~Font() {
  faces = {};
  TTF_Quit();
}

Font::Face& Font::GetFace(bool isBold) {
  std::unique_ptr<Face>& face = faces[isBold];
  if (!face) {
    face = std::make_unique<Face>();
    face->bytes = AssetFiles::Read(isBold ? "fonts/Quicksand-Bold.ttf" : "fonts/Quicksand-Medium.ttf");
    face->measuring = Open(face->bytes, kMeasuringSize, 0);
  }
  return *face;
}

void Font::OpenAhead() {
  GetFace(false);
  GetFace(true);
}

float Font::Advance(char32_t code, bool isBold) {
  Face& face = GetFace(isBold);
  const auto [entry, isNew] = face.advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t code, bool isBold, float pixelSize, float outline) {
  const int size = RasterSize(pixelSize);
  const int outlineWidth = static_cast<int>(std::lround(outline * static_cast<float>(size)));
  const std::uint64_t key =
      std::uint64_t{code} << 32 | static_cast<unsigned>(size << 16 | outlineWidth << 1 | isBold);
  const auto found = glyphs.find(key);
  if (found != glyphs.end()) return found->second;
  return glyphs.emplace(key, Rasterise(code, isBold, size, outlineWidth)).first->second;
}

Font::Glyph Font::Rasterise(char32_t code, bool isBold, int pixelSize, int outline) {
  Face& face = GetFace(isBold);
  auto handle = face.drawing.find({pixelSize, outline});
  if (handle == face.drawing.end()) {
    handle = face.drawing.emplace(std::pair{pixelSize, outline}, Open(face.bytes, pixelSize, outline)).first;
  }
  TTF_Font* font = handle->second.get();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), &SDL_FreeSurface);
  const PixelRect ink = surface ? InkOf(*surface) : PixelRect{};
  if (ink.width == 0) return {};

  // Rendering left the glyph's metrics in the library's cache, so they cost no second load. With an
  // outline, the library's ascent and the glyph's top both count it twice; the surface holds it once.
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
  const int top = std::max(TTF_FontAscent(font), maxY) - 2 * outline;
  // The surface grows to hold whatever reaches left of the pen or above the ascent.
  const Vec2 pen{outline - std::min(minX, 0), outline + top};

  std::vector<std::uint8_t> coverage;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) coverage.push_back(AlphaAt(*surface, ink.x + x, ink.y + y));
  }
  const auto paint = [coverage = std::move(coverage), height = ink.height](const Texture::Rows& rows) {
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t alpha : coverage) pixels.insert(pixels.end(), {255, 255, 255, alpha});
    rows(0, height, pixels.data());
  };

  const Vec2 lowerLeft = Vec2{ink.x, -ink.y - ink.height} + Vec2{-pen.x, pen.y};
  const Rect box{lowerLeft + 0.5f, lowerLeft + Vec2{ink.width, ink.height} - 0.5f};
  const auto size = static_cast<float>(pixelSize);
  return {SpriteLibrary::Current().Sheet(SpriteLibrary::kInterfaceSheet).Add(ink.width, ink.height, paint),
          {box.min / size, box.max / size}};
}

}  // namespace dizerod
