#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Service.h"
#include "Engine/Graphics/Texture.h"

struct SDL_Surface;

namespace dizerod {

// The picture "assets/art/<name>.svg", a captured screen, or none.
class Sprite {
 public:
  Sprite() = default;
  // Fails when there is no such picture.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  Sprite(std::shared_ptr<const Texture> texture, Vec2 size);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return data->name; }
  // In layout units.
  Vec2 Size() const { return data->size; }
  // The hinge, as a fraction of the size.
  Vec2 Pivot() const { return data->pivot; }
  // The nine-slice borders; all zero for a sprite that stretches as a whole.
  const Insets& Borders() const { return data->borders; }
  // The part that is not transparent, in fractions of the size. The regions show just this.
  const Rect& Painted() const { return data->painted; }

  // Its file is in. In a page a picture may be drawn before its file has come, if a screen that shows it
  // did not wait for it: then it is left out until it is in, rather than failing the game.
  bool IsThere() const;
  const TextureRegion& Region() const { return data->region ? *data->region : Place(false); }
  const TextureRegion& GreyRegion() const { return data->greyRegion ? *data->greyRegion : Place(true); }

 private:
  friend class SpriteLibrary;

  struct Data {
    std::string name;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Insets borders;
    Rect painted{{0, 0}, {1, 1}};
    // The atlas that it shares with the pictures it is drawn among; none for a large picture.
    std::string sheet;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool isOpaque = false;
    std::optional<TextureRegion> region;
    std::optional<TextureRegion> greyRegion;
    bool isThere = false;
  };

  const TextureRegion& Place(bool isGrey) const;

  std::shared_ptr<Data> data;
};

// Every picture that the build made. Each gets its place in an atlas when it is first drawn.
class SpriteLibrary : public Service<SpriteLibrary> {
 public:
  // The atlas of the interface, which the glyphs share.
  static constexpr const char* kInterfaceSheet = "ui";

  SpriteLibrary();

  Atlas& Sheet(const std::string& name) { return sheets[name]; }

  // Decodes the picture in the quiet frames that follow, so that the frame that first draws it has
  // less to do, or in a page has the browser decode an opaque one off the main thread. For what the next
  // screen will show: a picture not drawn soon is let go undrawn.
  void DecodeSoon(std::string_view name);
  // In a page, has the browser decode an opaque picture off the main thread, from the refresh after the
  // one that asks, or `delay` refreshes later; elsewhere, and for other pictures, does nothing.
  void DecodeInBrowser(std::string_view name, std::uint64_t delay = 1);
  // The browser is decoding it, and will likely be done within a few frames: what shows it may wait
  // that long, under a curtain, rather than have it decoded on the main thread.
  bool IsWorthWaitingFor(const Sprite& sprite) const;
  // The browser decoded it, and it is not all in its texture yet: it comes in strips, one in each frame
  // that draws it, and no frame shows it until all are in.
  bool IsDecodedInBrowser(const Sprite& sprite) const;
  // Some of its strips are in its texture and some not yet.
  bool IsComingIn(const Sprite& sprite) const;
  // Once a frame, where something draws. While the screen is blank, what was asked for is decoded at once:
  // nothing on it can stutter, and in a page the page's cover still hides it.
  void DecodeAhead(std::uint64_t frame, bool isScreenBlank = false);
  // The picture at that path decoded already, or null.
  std::shared_ptr<SDL_Surface> TakeDecoded(const std::string& path);

 private:
  friend class Sprite;

  struct Decoded {
    std::shared_ptr<SDL_Surface> picture;
    std::uint64_t frame = 0;
  };

  std::map<std::string, std::shared_ptr<Sprite::Data>, std::less<>> sprites;
  std::map<std::string, Atlas> sheets;
  // Paths.
  std::deque<std::string> toDecode;
  std::map<std::string, Decoded> decoded;
  struct InBrowser {
    // The frame that asked for it, or that handed it to the browser.
    std::uint64_t asked = 0;
    // Handing a file to the browser costs a few milliseconds, so not in a refresh that opens a screen.
    std::uint64_t startAt = 0;
    bool isStarted = false;
  };

  // Paths that the browser decodes.
  std::map<std::string, InBrowser, std::less<>> inBrowser;
  std::uint64_t lastAsked = 0;
  std::uint64_t lastFrame = 0;
};

}  // namespace dizerod
