#include "Engine/Graphics/Sprite.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>

#include "Engine/Core/Device.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/BrowserDecoder.h"
#include "Engine/Graphics/PaletteFile.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

std::istream& operator>>(std::istream& in, Vec2& vector) {
  return in >> vector.x >> vector.y;
}

// Pictures are decoded ahead only once the frames that open a screen have passed, one in a frame. One
// not drawn within a minute was asked for in vain, and is let go.
constexpr std::uint64_t kQuietFrames = 12;
constexpr std::uint64_t kDecodedFrames = 3600;
// What the browser decodes comes within a few frames, a backdrop in 20 to 40 ms; one that takes longer
// than a curtain lasts is painted by the game itself.
constexpr std::uint64_t kFramesToWait = 10;

std::string PathOf(std::string_view name) {
  return AssetFiles::PathOf(fmt::format("art/{}.png", name));
}

// The whole file in one read, rather than in small pieces through stdio as SDL_image reads it.
std::shared_ptr<SDL_Surface> Decode(const std::string& path) {
  size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> file(SDL_LoadFile(path.c_str(), &size), &SDL_free);
  if (!file) throw Error("Missing asset {}: {}", path, SDL_GetError());
  std::shared_ptr<SDL_Surface> picture;
  try {
    picture = ReadPaletteFile({static_cast<const std::uint8_t*>(file.get()), size});
  } catch (const Error& error) {
    throw Error("{}: {}", path, error.what());
  }
  if (!picture)
    picture.reset(IMG_Load_RW(SDL_RWFromConstMem(file.get(), static_cast<int>(size)), 1), &SDL_FreeSurface);
  if (!picture) throw Error("Can't read {}: {}", path, IMG_GetError());
  return picture;
}

// Rows expanded to RGBA at a time. Expanding a backdrop into a buffer of its own size costs more in fresh
// memory than the decoding does.
constexpr int kBandRows = 32;

// Through a table of the palette's colours in the band's own byte order: in a page SDL's blit of palette
// pixels took as long as inflating them.
void ExpandPalette(const SDL_Surface& picture, SDL_Rect from, std::uint8_t* band) {
  std::array<std::uint32_t, 256> colours{};
  const SDL_Palette& palette = *picture.format->palette;
  static_assert(sizeof(SDL_Color) == sizeof(std::uint32_t));
  std::memcpy(colours.data(), palette.colors, sizeof(SDL_Color) * std::min<size_t>(palette.ncolors, 256));
  const int width = std::min(from.w, picture.w);
  for (int y = from.y; y < std::min(from.y + from.h, picture.h); ++y) {
    const auto* indices =
        static_cast<const std::uint8_t*>(picture.pixels) + static_cast<ptrdiff_t>(y) * picture.pitch;
    std::uint8_t* pixel = band + static_cast<ptrdiff_t>(y - from.y) * from.w * 4;
    for (int x = 0; x < width; ++x, pixel += 4) std::memcpy(pixel, &colours[indices[x]], 4);
  }
}

void PaintBands(const std::string& path, int width, int height, bool isGrey, const Texture::Rows& rows) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  std::shared_ptr<SDL_Surface> picture =
      SpriteLibrary::Exists() ? SpriteLibrary::Current().TakeDecoded(path) : nullptr;
  if (!picture) picture = Decode(path);
  // One band for every picture, used again and again.
  static std::vector<std::uint8_t> band;
  band.resize(static_cast<size_t>(width) * kBandRows * 4);
  const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(band.data(), width, kBandRows, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32),
                       &SDL_FreeSurface);

  // A clear pixel must be copied too, for its colour: filtering mixes that into the edges.
  if (Uint32 key = 0; SDL_HasColorKey(picture.get()) && SDL_GetColorKey(picture.get(), &key) == 0) {
    if (SDL_Palette* palette = picture->format->palette) palette->colors[key].a = 0;
    SDL_SetColorKey(picture.get(), SDL_FALSE, 0);
  }
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  const bool isPalette = picture->format->BytesPerPixel == 1 && picture->format->palette;

  for (int firstRow = 0; firstRow < height; firstRow += kBandRows) {
    const int rowCount = std::min(kBandRows, height - firstRow);
    SDL_Rect from{0, firstRow, width, rowCount};
    if (isPalette) {
      ExpandPalette(*picture, from, band.data());
    } else {
      SDL_BlitSurface(picture.get(), &from, target.get(), nullptr);
    }
    for (auto pixel = band.begin(); isGrey && pixel < band.begin() + width * rowCount * 4; pixel += 4) {
      std::fill_n(pixel, 3, static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8));
    }
    rows(firstRow, rowCount, band.data());
  }
}

void PaintPicture(const std::string& path, int width, int height, bool isGrey, const Texture::Rows& rows) {
  PaintBands(path, width, height, isGrey, rows);
#ifdef __GLIBC__
  // What the decoder of a large picture let go of would otherwise stay, in pieces, in the heap.
  constexpr int kLargePicture = 512 * 512;
  if (width * height >= kLargePicture) malloc_trim(0);
#endif
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  const auto& sprites = SpriteLibrary::Current().sprites;
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw Error("There is no sprite '{}'", name);
  data = found->second;
  AssetFiles::Need(fmt::format("art/{}.png", name));
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Vec2 size) : data(std::make_shared<Data>()) {
  data->size = size;
  data->region = data->greyRegion = TextureRegion{std::move(texture)};
}

bool Sprite::Exists(std::string_view name) {
  const auto& sprites = SpriteLibrary::Current().sprites;
  return sprites.find(name) != sprites.end();
}

bool Sprite::IsThere() const {
  if (data->region || data->greyRegion || data->isThere) return true;
  return data->isThere = AssetFiles::ExistsAtPath(PathOf(data->name));
}

const TextureRegion& Sprite::Place(bool isGrey) const {
  const int width = data->pixelWidth;
  const int height = data->pixelHeight;
  const auto paint = [path = PathOf(data->name), width, height, isGrey](const Texture::Rows& rows) {
    PaintPicture(path, width, height, isGrey, rows);
  };
  // The browser decodes none in grey.
  std::string file = isGrey ? "" : PathOf(data->name);
  std::optional<TextureRegion>& region = isGrey ? data->greyRegion : data->region;
  return region.emplace(
      data->sheet.empty()
          ? Atlas::Alone(width, height, data->isOpaque, paint, std::move(file))
          : SpriteLibrary::Current().Sheet(data->sheet).Add(width, height, paint, std::move(file)));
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

// Not a Sprite, which would mean that the picture is needed now.
void SpriteLibrary::DecodeSoon(std::string_view name) {
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw Error("There is no sprite '{}'", name);
  if (kIsInPage && found->second->isOpaque) return DecodeInBrowser(name, kQuietFrames);
  std::string path = PathOf(name);
  if (decoded.contains(path) || std::find(toDecode.begin(), toDecode.end(), path) != toDecode.end()) return;
  toDecode.push_back(std::move(path));
  lastAsked = lastFrame;
}

void SpriteLibrary::DecodeAhead(std::uint64_t frame, bool isScreenBlank) {
  lastFrame = frame;
  std::erase_if(decoded, [frame](const auto& entry) { return frame - entry.second.frame > kDecodedFrames; });
  std::erase_if(inBrowser, [frame](const auto& entry) {
    const bool isForgotten = frame - entry.second.asked > kDecodedFrames;
    if (isForgotten) BrowserDecoder::Forget(entry.first);
    return isForgotten;
  });
  // Handing a file to the browser costs a few milliseconds itself, so one a frame, and not in the frame
  // that asked, which builds a screen.
  for (auto& [path, picture] : inBrowser) {
    if (picture.isStarted || picture.startAt > frame || !AssetFiles::ExistsAtPath(path)) continue;
    BrowserDecoder::Start(path);
    picture = {frame, frame, true};
    break;
  }
  do {
    if (toDecode.empty() || !AssetFiles::ExistsAtPath(toDecode.front())) return;
    if (!isScreenBlank && frame - lastAsked < kQuietFrames) return;
    std::string path = std::move(toDecode.front());
    toDecode.pop_front();
    decoded[path] = {Decode(path), frame};
  } while (isScreenBlank);
}

void SpriteLibrary::DecodeInBrowser(std::string_view name, std::uint64_t delay) {
  if (!kIsInPage) return;
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw Error("There is no sprite '{}'", name);
  // The browser would not keep the straight alpha of the others, which the game decodes itself.
  if (!found->second->isOpaque) return;
  std::string path = PathOf(name);
  const bool isStarted = BrowserDecoder::IsStarted(path);
  const auto known = inBrowser.find(path);
  const std::uint64_t startAt =
      std::min(lastFrame + delay, known != inBrowser.end() ? known->second.startAt : lastFrame + delay);
  inBrowser[std::move(path)] = {lastFrame + 1, startAt, isStarted};
}

bool SpriteLibrary::IsWorthWaitingFor(const Sprite& sprite) const {
  const auto found = inBrowser.find(PathOf(sprite.Name()));
  if (found == inBrowser.end() || lastFrame + 1 - found->second.asked >= kFramesToWait) return false;
  return !found->second.isStarted || BrowserDecoder::IsDecoding(found->first);
}

bool SpriteLibrary::IsDecodedInBrowser(const Sprite& sprite) const {
  return kIsInPage && BrowserDecoder::IsDecoded(PathOf(sprite.Name()));
}

bool SpriteLibrary::IsComingIn(const Sprite& sprite) const {
  return kIsInPage && BrowserDecoder::IsComingIn(PathOf(sprite.Name()));
}

std::shared_ptr<SDL_Surface> SpriteLibrary::TakeDecoded(const std::string& path) {
  const auto found = decoded.find(path);
  if (found == decoded.end()) return nullptr;
  std::shared_ptr<SDL_Surface> picture = std::move(found->second.picture);
  decoded.erase(found);
  return picture;
}

}  // namespace dizerod
