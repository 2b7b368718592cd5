#include "Engine/Graphics/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "Engine/Core/Error.h"
#include "Engine/Graphics/BrowserDecoder.h"

namespace dizerod {
namespace {

// A picture of its own texture, or a stack beyond those that are kept, gives its memory back when it was
// not drawn for this many frames. Only large pictures share stacks: a small one is quick to make.
constexpr std::uint64_t kIdleFramesBeforeDrop = 120;
// Enough for the backdrop of one screen and the next, or for the layers of a stage.
constexpr size_t kStacksKept = 2;
constexpr int kStackWidth = 1920;
constexpr int kStackHeight = 1080;

// Enough for a capture and the steps of its blur, and the blur of a popup over another.
constexpr size_t kSpareTargetsKept = 8;

// Strips of a picture that the browser decoded, uploaded by each frame drawn into the window: what shows
// the picture waits under its curtain for the rest, and no frame draws it until all are in.
constexpr int kStripsPerDraw = 1;

// A picture that is one patch of its own, and not a page of an atlas.
bool IsOnePicture(const Texture& texture) {
  return texture.patches.size() == 1 && texture.patches[0].area.width == texture.width &&
         texture.patches[0].area.height == texture.height;
}

}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void Renderer::Reset() {
  residents.clear();
  stacks.clear();
  spareTargets.clear();
}

void Renderer::Draw(const DrawList& list) {
  stripsLeft = kStripsPerDraw;
  DrawInto(list, Viewport(list.screenSize));
  // A capture or a blur needs its pictures whole at once.
  stripsLeft = kAllStrips;
  ++drawCount;
  DropUnused();
}

PixelRect Renderer::Viewport(Vec2 screenSize) const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(sdl, &width, &height);
  const Vec2 ratio = Vec2{width, height} / screenSize;
  const Vec2 size = screenSize * std::min(ratio.x, ratio.y);
  const auto fittedWidth = static_cast<int>(std::lround(size.x));
  const auto fittedHeight = static_cast<int>(std::lround(size.y));
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

void Renderer::DrawInto(const DrawList& list, PixelRect viewport) {
  // What the frame draws is marked first, so that no upload makes room by dropping it. Uploads come next:
  // each one would split the frame's queue of draw calls. One may draw a capture again, into a target of
  // its own.
  for (const DrawList::Batch& batch : list.batches) {
    const auto found = batch.texture ? residents.find(batch.texture) : residents.end();
    if (found != residents.end()) MarkDrawn(found->second);
  }
  for (const DrawList::Batch& batch : list.batches) Upload(batch.texture);

  const Vec2 size{viewport.width, viewport.height};
  const Vec2 centre = Vec2{viewport.x, viewport.y} + size / 2.0f;
  const Vec2 scale = size / list.screenSize * Vec2{1, -1};
  positions.clear();
  for (const DrawList::Vertex& vertex : list.vertices) positions.push_back(centre + vertex.position * scale);

  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawColor(sdl, 0x2B, 0x18, 0x0A, 0xFF);
  SDL_RenderClear(sdl);
  for (const DrawList::Batch& batch : list.batches) {
    const Vec2 corner = centre + batch.clip.At({0, 1}) * scale + 0.5f;
    const Vec2 farCorner = centre + batch.clip.At({1, 0}) * scale + 0.5f;
    SDL_Rect clip{static_cast<int>(corner.x), static_cast<int>(corner.y), 0, 0};
    clip.w = static_cast<int>(farCorner.x) - clip.x;
    clip.h = static_cast<int>(farCorner.y) - clip.y;
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(sdl, &clip);

    const Resident* resident = Upload(batch.texture);
    if (resident && resident->paintedPatches < batch.texture->patches.size()) continue;
    SDL_Texture* texture = resident ? TextureOf(*resident) : nullptr;
    const SDL_BlendMode blend = batch.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(sdl, blend);
    }

    const auto first = static_cast<size_t>(batch.firstVertex);
    const DrawList::Vertex& vertex = list.vertices[first];
    const float* uv = TextureCoordinates(list, batch, resident);
    SDL_RenderGeometryRaw(sdl, texture, &positions[first].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(vertex.color.data()), sizeof vertex, uv,
                          uv == &vertex.uv.x ? sizeof vertex : sizeof(Vec2), batch.vertexCount,
                          &list.indices[static_cast<size_t>(batch.firstIndex)], batch.indexCount,
                          sizeof(int));
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

void Renderer::MakePrograms() {
  const SdlTexture picture = CreateTexture(1, 1, SDL_TEXTUREACCESS_STATIC);
  const std::uint32_t pixel = 0;
  SDL_UpdateTexture(picture.get(), nullptr, &pixel, sizeof pixel);
  // A triangle of no size, which draws nothing.
  const std::array<SDL_Vertex, 3> triangle{};
  for (SDL_Texture* texture : {static_cast<SDL_Texture*>(nullptr), picture.get()}) {
    for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
      if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
      } else {
        SDL_SetRenderDrawBlendMode(sdl, blend);
      }
      SDL_RenderGeometry(sdl, texture, triangle.data(), static_cast<int>(triangle.size()), nullptr, 0);
    }
  }
  SDL_RenderFlush(sdl);
}

Renderer::SdlTexture Renderer::CreateTexture(int width, int height, int access) const {
  SdlTexture texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) throw Error("Can't make a texture of {} x {}: {}", width, height, SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Renderer::SdlTexture Renderer::TakeTarget(int width, int height) {
  const auto found = std::find_if(spareTargets.begin(), spareTargets.end(), [&](const SdlTexture& target) {
    int targetWidth = 0;
    int targetHeight = 0;
    SDL_QueryTexture(target.get(), nullptr, nullptr, &targetWidth, &targetHeight);
    return targetWidth == width && targetHeight == height;
  });
  if (found == spareTargets.end()) return CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
  SdlTexture target = std::move(*found);
  spareTargets.erase(found);
  return target;
}

// The oldest goes first, as it may be of a size that the window no longer has.
void Renderer::GiveBack(SdlTexture target) {
  spareTargets.push_back(std::move(target));
  if (spareTargets.size() > kSpareTargetsKept) spareTargets.erase(spareTargets.begin());
}

// The list's own, unless the picture lies in a part of a larger texture.
const float* Renderer::TextureCoordinates(const DrawList& list, const DrawList::Batch& batch,
                                          const Resident* resident) {
  const auto first = static_cast<size_t>(batch.firstVertex);
  if (!resident || resident->stack < 0) return &list.vertices[first].uv.x;
  const Vec2 stackSize{kStackWidth, kStackHeight};
  const Vec2 offset = Vec2{resident->area.x, resident->area.y} / stackSize;
  const Vec2 scale = Vec2{resident->area.width, resident->area.height} / stackSize;
  uvs.resize(std::max(uvs.size(), list.vertices.size()));
  for (size_t i = first; i < first + static_cast<size_t>(batch.vertexCount); ++i)
    uvs[i] = offset + list.vertices[i].uv * scale;
  return &uvs[first].x;
}

void Renderer::MarkDrawn(Resident& resident) {
  resident.lastDrawn = drawCount;
  if (resident.stack >= 0) stacks[static_cast<size_t>(resident.stack)].lastDrawn = drawCount;
}

SDL_Texture* Renderer::TextureOf(const Resident& resident) const {
  return resident.stack < 0 ? resident.texture.get()
                            : stacks[static_cast<size_t>(resident.stack)].texture.get();
}

Renderer::Resident* Renderer::Upload(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  Resident& resident = residents[texture];
  if (const auto recipe = recipes.find(texture); !TextureOf(resident) && recipe != recipes.end()) {
    resident.texture = Remake(recipe->second);
    resident.isTarget = true;
    resident.paintedPatches = texture->patches.size();
  }
  if (!TextureOf(resident)) Place(*texture, resident);
  MarkDrawn(resident);

  SDL_Texture* target = TextureOf(resident);
  while (resident.paintedPatches < texture->patches.size()) {
    const Texture::Patch& patch = texture->patches[resident.paintedPatches];
    const int x = resident.area.x + patch.area.x;
    const int y = resident.area.y + patch.area.y;
    if (!patch.file.empty() && BrowserDecoder::IsDecoded(patch.file)) {
      if (stripsLeft == 0) break;
      if (const auto rowsIn = BrowserDecoder::Upload(patch.file, target, x, y, resident.rowsIn)) {
        --stripsLeft;
        resident.rowsIn = *rowsIn;
        if (resident.rowsIn < patch.area.height) break;
        resident.rowsIn = 0;
        ++resident.paintedPatches;
        continue;
      }
    }
    ++resident.paintedPatches;
    resident.rowsIn = 0;
    patch.paint([&](int firstRow, int rowCount, const std::uint8_t* pixels) {
      const SDL_Rect rect{x, y + firstRow, patch.area.width, rowCount};
      SDL_UpdateTexture(target, &rect, pixels, patch.area.width * 4);
    });
  }
  return &resident;
}

void Renderer::Place(const Texture& texture, Resident& resident) {
  resident.paintedPatches = 0;
  resident.rowsIn = 0;
  const bool isLarge = texture.width >= kStackWidth / 4;
  if (!IsOnePicture(texture) || !isLarge || texture.width > kStackWidth || texture.height > kStackHeight) {
    resident.texture = CreateTexture(texture.width, texture.height, SDL_TEXTUREACCESS_STATIC);
    resident.area = {0, 0, texture.width, texture.height};
    return;
  }
  resident.stack = StackWithRoom(texture.height);
  Stack& stack = stacks[static_cast<size_t>(resident.stack)];
  resident.area = {0, stack.usedHeight, texture.width, texture.height};
  stack.usedHeight += texture.height;
}

// Makes room, when it must, in the stack that went longest without being drawn.
int Renderer::StackWithRoom(int height) {
  int oldest = -1;
  for (size_t i = 0; i < stacks.size(); ++i) {
    if (stacks[i].usedHeight + height <= kStackHeight) return static_cast<int>(i);
    const bool isDrawn = stacks[i].lastDrawn == drawCount;
    if (!isDrawn && (oldest < 0 || stacks[i].lastDrawn < stacks[static_cast<size_t>(oldest)].lastDrawn))
      oldest = static_cast<int>(i);
  }
  if (oldest >= 0 && stacks.size() >= kStacksKept) {
    Clear(oldest);
    return oldest;
  }
  stacks.push_back({CreateTexture(kStackWidth, kStackHeight, SDL_TEXTUREACCESS_STATIC), 0, drawCount});
  return static_cast<int>(stacks.size() - 1);
}

// Its pictures are painted again when they are next drawn.
void Renderer::Clear(int stack) {
  std::erase_if(residents, [stack](const auto& entry) { return entry.second.stack == stack; });
  stacks[static_cast<size_t>(stack)].usedHeight = 0;
}

void Renderer::DropUnused() {
  for (auto entry = residents.begin(); entry != residents.end();) {
    const std::shared_ptr<const Texture> texture = entry->first.lock();
    // A capture has no patch to be painted from, and an atlas is always about to be needed.
    const bool isIdle = drawCount - entry->second.lastDrawn > kIdleFramesBeforeDrop;
    if (texture && (entry->second.stack >= 0 || !IsOnePicture(*texture) || !isIdle)) {
      ++entry;
      continue;
    }
    if (entry->second.isTarget) GiveBack(std::move(entry->second.texture));
    entry = residents.erase(entry);
  }
  std::erase_if(recipes, [](const auto& entry) { return entry.first.expired(); });
  // Only the last stack goes, so that the others keep their places.
  if (stacks.size() > kStacksKept && drawCount - stacks.back().lastDrawn > kIdleFramesBeforeDrop) {
    Clear(static_cast<int>(stacks.size() - 1));
    stacks.pop_back();
  }
}

std::shared_ptr<const Texture> Renderer::Adopt(SdlTexture target, Texture picture) {
  const auto texture = std::make_shared<const Texture>(std::move(picture));
  Resident& resident = residents[texture];
  resident.texture = std::move(target);
  resident.isTarget = true;
  resident.paintedPatches = texture->patches.size();
  resident.lastDrawn = drawCount;
  return texture;
}

std::shared_ptr<const Texture> Renderer::Capture(const DrawList& list, int maxWidth) {
  const int width = std::clamp(Viewport(list.screenSize).width, 1, maxWidth);
  const auto height =
      static_cast<int>(std::ceil(static_cast<float>(width) * list.screenSize.y / list.screenSize.x));
  SdlTexture target = DrawCapture(list, width, height);
  DropUnused();
  auto texture = Adopt(std::move(target), {width, height, true});
  recipes[texture] = {std::make_shared<const DrawList>(list), nullptr, width, height};
  return texture;
}

Renderer::SdlTexture Renderer::DrawCapture(const DrawList& list, int width, int height) {
  SdlTexture target = TakeTarget(width, height);
  SDL_SetRenderTarget(sdl, target.get());
  DrawInto(list, {0, 0, width, height});
  SDL_SetRenderTarget(sdl, nullptr);
  return target;
}

// The picture is neither read back nor kept in memory, as reading waits for the device to finish all
// that it was asked to, and in a page that is the longer part of opening a popup.
std::shared_ptr<const Texture> Renderer::Blur(const std::shared_ptr<const Texture>& picture) {
  SdlTexture target = DrawBlur(TextureOf(*Upload(picture)), picture->width, picture->height);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
  const auto found = recipes.find(picture);
  Recipe recipe =
      found != recipes.end() ? found->second : Recipe{nullptr, picture, picture->width, picture->height};
  recipe.isBlurred = true;
  auto blurred = Adopt(std::move(target), {width, height, true});
  recipes[blurred] = std::move(recipe);
  return blurred;
}

// Scaled down and up again in halves, so that every pixel counts and no blocks show.
Renderer::SdlTexture Renderer::DrawBlur(SDL_Texture* source, int width, int height) {
  SdlTexture step;
  for (const int stepWidth : {640, 320, 160, 80, 160, 320}) {
    SdlTexture next = TakeTarget(stepWidth, std::max(1, height * stepWidth / width));
    SDL_SetRenderTarget(sdl, next.get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, source, nullptr, nullptr);
    SDL_SetRenderTarget(sdl, nullptr);
    if (step) GiveBack(std::move(step));
    step = std::move(next);
    source = step.get();
  }
  return step;
}

// Into the target that is being drawn into, which the steps change.
Renderer::SdlTexture Renderer::Remake(const Recipe& recipe) {
  SDL_Texture* const drawnInto = SDL_GetRenderTarget(sdl);
  SdlTexture made = recipe.list ? DrawCapture(*recipe.list, recipe.width, recipe.height) : nullptr;
  if (recipe.isBlurred) {
    SDL_Texture* const source = made ? made.get() : TextureOf(*Upload(recipe.picture));
    SdlTexture blurred = DrawBlur(source, recipe.width, recipe.height);
    if (made) GiveBack(std::move(made));
    made = std::move(blurred);
  }
  SDL_SetRenderTarget(sdl, drawnInto);
  return made;
}

void Renderer::SavePng(const DrawList& list, const std::string& path) {
  Draw(list);
  const PixelRect viewport = Viewport(list.screenSize);
  const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
  if (!picture ||
      SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    throw Error("Can't write {}: {}", path, SDL_GetError());
  }
}

}  // namespace dizerod
