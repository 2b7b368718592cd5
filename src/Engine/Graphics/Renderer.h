#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dizerod {

// Turns draw lists into pixels.
class Renderer {
 public:
  // The SDL renderer must outlive this.
  explicit Renderer(SDL_Renderer* sdl) : sdl(sdl) {}

  // Draws into the window, as large as fits and centred. Presenting is up to the host.
  void Draw(const DrawList& list);
  // A picture of the list, no wider than `maxWidth` pixels.
  std::shared_ptr<const Texture> Capture(const DrawList& list, int maxWidth);
  std::shared_ptr<const Texture> Blur(const std::shared_ptr<const Texture>& picture);
  void SavePng(const DrawList& list, const std::string& path);
  // Has the graphics device make the programs that it draws plain colour and pictures with, which it
  // otherwise makes, and waits for, in the first frame that draws each: in a page slowed as a phone's
  // processor, 10 ms of the title's first paint.
  void MakePrograms();
  // After the device lost its textures. What this drew itself, it draws again when it is next drawn.
  void Reset();
  // After `Reset`, draws with another SDL renderer.
  void Use(SDL_Renderer* next) { sdl = next; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using SdlTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  // A texture of a full screen's size, shared by large pictures stacked from its top. Making a texture
  // that large costs more than a frame, so its memory serves one picture after another.
  struct Stack {
    SdlTexture texture;
    int usedHeight = 0;
    std::uint64_t lastDrawn = 0;
  };

  struct Resident {
    // Unless in a stack.
    SdlTexture texture;
    // A texture drawn into, which goes back to the spare targets once its picture is dropped.
    bool isTarget = false;
    // Of the stacks, or -1.
    int stack = -1;
    // Where the picture lies in its texture.
    PixelRect area;
    size_t paintedPatches = 0;
    // Of the next patch, the rows that the browser uploaded so far.
    int rowsIn = 0;
    std::uint64_t lastDrawn = 0;
  };

  // How a picture that the device drew was made, so that it is drawn again after a lost device took it
  // along: a capture from its draw list, of `width` x `height`, and a blur from that capture or from a
  // picture of its own.
  struct Recipe {
    std::shared_ptr<const DrawList> list;
    std::shared_ptr<const Texture> picture;
    int width = 0;
    int height = 0;
    bool isBlurred = false;
  };

  PixelRect Viewport(Vec2 screenSize) const;
  void DrawInto(const DrawList& list, PixelRect viewport);
  const float* TextureCoordinates(const DrawList& list, const DrawList::Batch& batch,
                                  const Resident* resident);
  SdlTexture CreateTexture(int width, int height, int access) const;
  SdlTexture TakeTarget(int width, int height);
  void GiveBack(SdlTexture target);
  SdlTexture DrawCapture(const DrawList& list, int width, int height);
  SdlTexture DrawBlur(SDL_Texture* source, int width, int height);
  SdlTexture Remake(const Recipe& recipe);
  Resident* Upload(const std::shared_ptr<const Texture>& texture);
  void MarkDrawn(Resident& resident);
  SDL_Texture* TextureOf(const Resident& resident) const;
  void Place(const Texture& texture, Resident& resident);
  int StackWithRoom(int height);
  void Clear(int stack);
  // Takes a texture drawn into, which is painted already.
  std::shared_ptr<const Texture> Adopt(SdlTexture target, Texture picture);
  void DropUnused();

  SDL_Renderer* sdl;
  std::map<std::weak_ptr<const Texture>, Resident, std::owner_less<>> residents;
  std::vector<Stack> stacks;
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::map<std::weak_ptr<const Texture>, Recipe, std::owner_less<>> recipes;
  // Targets of captures and blurs, kept for the next: in a page, a new target makes the next frame that
  // draws into it wait for the graphics device.
  std::vector<SdlTexture> spareTargets;
  std::uint64_t drawCount = 0;
  // Of pictures that the browser decoded, the strips that this may still upload now.
  static constexpr int kAllStrips = std::numeric_limits<int>::max();
  int stripsLeft = kAllStrips;
};

}  // namespace dizerod
