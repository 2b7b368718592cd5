#include "Engine/Graphics/Sprite.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <sstream>

#include "Engine/Core/Error.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

std::istream& operator>>(std::istream& in, Vec2& vector) {
  return in >> vector.x >> vector.y;
}

// The build gives every picture a palette, so turning it grey means changing 256 colours.
void PaintPicture(const std::string& path, int width, int height, bool isGrey, std::uint8_t* pixels) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()),
                                                                         &SDL_FreeSurface);
  if (!picture) throw Error("Missing asset {}: {}", path, IMG_GetError());
  const SDL_Palette* palette = picture->format->palette;
  if (!palette || picture->format->BitsPerPixel != 8 || picture->w != width || picture->h != height) {
    throw Error("Asset {} is not the picture that the build made", path);
  }

  std::array<SDL_Color, 256> colors{};
  std::copy_n(palette->colors, palette->ncolors, colors.begin());
  if (Uint32 key = 0; SDL_HasColorKey(picture.get()) && SDL_GetColorKey(picture.get(), &key) == 0) {
    colors.at(key).a = 0;
  }
  for (SDL_Color& color : colors) {
    if (isGrey)
      color.r = color.g = color.b = static_cast<Uint8>((77 * color.r + 150 * color.g + 29 * color.b) >> 8);
  }

  const auto* row = static_cast<const std::uint8_t*>(picture->pixels);
  for (int y = 0; y < height; ++y, row += picture->pitch) {
    for (int x = 0; x < width; ++x, pixels += sizeof(SDL_Color))
      std::memcpy(pixels, &colors[row[x]], sizeof(SDL_Color));
  }
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  const auto& sprites = SpriteLibrary::Current().sprites;
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw Error("There is no sprite '{}'", name);
  data = found->second;
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Vec2 size) : data(std::make_shared<Data>()) {
  data->size = size;
  data->region = data->greyRegion = TextureRegion{std::move(texture)};
}

bool Sprite::Exists(std::string_view name) {
  const auto& sprites = SpriteLibrary::Current().sprites;
  return sprites.find(name) != sprites.end();
}

const TextureRegion& Sprite::Place(bool isGrey) const {
  const int width = data->pixelWidth;
  const int height = data->pixelHeight;
  const auto paint = [path = AssetFiles::PathOf("art/" + data->name + ".png"), width, height,
                      isGrey](std::uint8_t* pixels) { PaintPicture(path, width, height, isGrey, pixels); };
  std::optional<TextureRegion>& region = isGrey ? data->greyRegion : data->region;
  return region.emplace(data->sheet.empty()
                            ? Atlas::Alone(width, height, data->isOpaque, paint)
                            : SpriteLibrary::Current().Sheet(data->sheet).Add(width, height, paint));
}

// One line per sprite, as tools/build_art.py writes them.
SpriteLibrary::SpriteLibrary() {
  std::istringstream index(AssetFiles::Read("art/index.txt"));
  for (Sprite::Data data; index >> data.name >> data.sheet >> data.pixelWidth >> data.pixelHeight >>
                          data.isOpaque >> data.size >> data.pivot >> data.painted.min >> data.painted.max >>
                          data.borders.left >> data.borders.top >> data.borders.right >>
                          data.borders.bottom;) {
    if (data.sheet == "-") data.sheet.clear();
    sprites.emplace(data.name, std::make_shared<Sprite::Data>(data));
  }
}

}  // namespace dizerod
