#include "Engine/Graphics/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

// A large picture that was not drawn for this many frames gives its memory back.
constexpr std::uint64_t kIdleFramesBeforeDrop = 120;

}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void Renderer::Draw(const DrawList& list) {
  DrawInto(list, Viewport(list.screenSize));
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
  const Vec2 size{viewport.width, viewport.height};
  const Vec2 centre = Vec2{viewport.x, viewport.y} + size / 2.0f;
  const Vec2 scale = size / list.screenSize * Vec2{1, -1};
  positions.clear();
  for (const DrawList::Vertex& vertex : list.vertices) positions.push_back(centre + vertex.position * scale);

  // Uploads come first: each one would split the frame's queue of draw calls.
  for (const DrawList::Batch& batch : list.batches) Upload(batch.texture);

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

    SDL_Texture* texture = Upload(batch.texture);
    const SDL_BlendMode blend = batch.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(sdl, blend);

    const auto first = static_cast<size_t>(batch.firstVertex);
    const DrawList::Vertex& vertex = list.vertices[first];
    SDL_RenderGeometryRaw(sdl, texture, &positions[first].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(vertex.color.data()), sizeof vertex,
                          &vertex.uv.x, sizeof vertex, batch.vertexCount,
                          &list.indices[static_cast<size_t>(batch.firstIndex)], batch.indexCount,
                          sizeof(int));
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

Renderer::SdlTexture Renderer::CreateTexture(int width, int height, int access) const {
  SdlTexture texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) throw Error("Can't make a texture of {} x {}: {}", width, height, SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Renderer::Upload(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  Resident& resident = residents[texture];
  resident.lastDrawn = drawCount;
  if (!resident.texture)
    resident.texture = CreateTexture(texture->width, texture->height, SDL_TEXTUREACCESS_STATIC);

  while (resident.paintedPatches < texture->patches.size()) {
    const auto& [area, paint] = texture->patches[resident.paintedPatches++];
    const int pitch = area.width * 4;
    const std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[static_cast<size_t>(pitch) * area.height]);
    paint(pixels.get());
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(resident.texture.get(), &rect, pixels.get(), pitch);
  }
  return resident.texture.get();
}

void Renderer::DropUnused() {
  for (auto entry = residents.begin(); entry != residents.end();) {
    const std::shared_ptr<const Texture> texture = entry->first.lock();
    // A capture has no patch to be painted from again, and an atlas is always about to be needed.
    const bool isOnePicture = texture && texture->patches.size() == 1;
    const bool isIdle = drawCount - entry->second.lastDrawn > kIdleFramesBeforeDrop;
    entry = !texture || (isOnePicture && isIdle) ? residents.erase(entry) : std::next(entry);
  }
}

std::shared_ptr<const Texture> Renderer::Adopt(SdlTexture target, Texture picture) {
  const auto texture = std::make_shared<const Texture>(std::move(picture));
  Resident& resident = residents[texture];
  resident.texture = std::move(target);
  resident.paintedPatches = texture->patches.size();
  resident.lastDrawn = drawCount;
  return texture;
}

std::shared_ptr<const Texture> Renderer::Capture(const DrawList& list, int maxWidth) {
  const int width = std::clamp(Viewport(list.screenSize).width, 1, maxWidth);
  const auto height =
      static_cast<int>(std::ceil(static_cast<float>(width) * list.screenSize.y / list.screenSize.x));
  SdlTexture target = CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(sdl, target.get());
  DrawInto(list, {0, 0, width, height});
  SDL_SetRenderTarget(sdl, nullptr);
  DropUnused();
  return Adopt(std::move(target), {width, height, true});
}

// Scaled down and up again in halves, so that every pixel counts and no blocks show.
std::shared_ptr<const Texture> Renderer::Blur(const std::shared_ptr<const Texture>& picture) {
  SDL_Texture* source = Upload(picture);
  SdlTexture step;
  int width = 0;
  int height = 0;
  for (const int stepWidth : {640, 320, 160, 80, 160, 320}) {
    width = stepWidth;
    height = std::max(1, picture->height * width / picture->width);
    SdlTexture next = CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(sdl, next.get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, source, nullptr, nullptr);
    SDL_SetRenderTarget(sdl, nullptr);
    step = std::move(next);
    source = step.get();
  }

  // Kept in memory as well: a popup may show it for long, and a lost device takes its textures along.
  const auto pixels = std::make_shared<std::vector<std::uint8_t>>(static_cast<size_t>(width) * height * 4);
  SDL_SetRenderTarget(sdl, step.get());
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->data(), width * 4);
  SDL_SetRenderTarget(sdl, nullptr);
  const PixelRect area{0, 0, width, height};
  return Adopt(std::move(step), {width, height, true, {{area, [pixels](std::uint8_t* into) {
                                                          std::copy(pixels->begin(), pixels->end(), into);
                                                        }}}});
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
