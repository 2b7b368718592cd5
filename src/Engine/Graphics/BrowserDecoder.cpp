#include "Engine/Graphics/BrowserDecoder.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <set>

namespace {

// What follows is the page's own script.
// clang-format off

// The files in the page's file system, each decoding or decoded: { bitmap } once ready. Straight alpha
// and no colour management, as the game's own decoder gives them. An opaque picture is the same either
// way, and the browser's own choice uploads in half the time.
EM_JS(void, StartDecoding, (const char* path, int isOpaque), {
  const pictures = (Module.browserPictures = Module.browserPictures || new Map());
  const name = UTF8ToString(path);
  if (pictures.has(name)) return;
  const entry = {};
  pictures.set(name, entry);
  try {
    const file = new Blob([FS.readFile(name)], { type: 'image/png' });
    const options = isOpaque ? {} : { premultiplyAlpha: 'none', colorSpaceConversion: 'none' };
    createImageBitmap(file, options)
      .then((bitmap) => {
        if (pictures.get(name) === entry) entry.bitmap = bitmap;
        else bitmap.close();
      })
      .catch(() => pictures.get(name) === entry && pictures.delete(name));
  } catch {
    pictures.delete(name);
  }
});

EM_JS(int, IsStillDecoding, (const char* path), {
  const entry = Module.browserPictures.get(UTF8ToString(path));
  return entry && !entry.bitmap ? 1 : 0;
});

// Into the texture that is bound.
EM_JS(int, UploadDecoded, (const char* path, int x, int y), {
  const name = UTF8ToString(path);
  const entry = Module.browserPictures.get(name);
  if (!entry || !entry.bitmap) return 0;
  Module.browserPictures.delete(name);
  if (GLctx.isContextLost()) {
    entry.bitmap.close();
    return 0;
  }
  GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, x, y, GLctx.RGBA, GLctx.UNSIGNED_BYTE, entry.bitmap);
  entry.bitmap.close();
  return 1;
});

EM_JS(void, ForgetDecoded, (const char* path), {
  const name = UTF8ToString(path);
  const entry = Module.browserPictures.get(name);
  if (entry && entry.bitmap) entry.bitmap.close();
  Module.browserPictures.delete(name);
});

// clang-format on

}  // namespace

namespace dizerod::BrowserDecoder {
namespace {

// Those asked for and not uploaded or forgotten yet, so that other pictures cost no call into the page.
std::set<std::string, std::less<>> started;

}  // namespace

void Start(const std::string& path, bool isOpaque) {
  if (started.insert(path).second) StartDecoding(path.c_str(), isOpaque);
}

bool IsStarted(const std::string& path) {
  return started.contains(path);
}

bool IsDecoding(const std::string& path) {
  return started.contains(path) && IsStillDecoding(path.c_str());
}

bool Upload(const std::string& path, SDL_Texture* texture, int x, int y) {
  if (!started.contains(path) || IsStillDecoding(path.c_str())) return false;
  started.erase(path);
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
    ForgetDecoded(path.c_str());
    return false;
  }
  const bool isUploaded = UploadDecoded(path.c_str(), x, y);
  SDL_GL_UnbindTexture(texture);
  return isUploaded;
}

void Forget(const std::string& path) {
  if (started.erase(path)) ForgetDecoded(path.c_str());
}

}  // namespace dizerod::BrowserDecoder

#else

namespace dizerod::BrowserDecoder {

void Start(const std::string& /*path*/, bool /*isOpaque*/) {}
bool IsStarted(const std::string& /*path*/) {
  return false;
}
bool IsDecoding(const std::string& /*path*/) {
  return false;
}
bool Upload(const std::string& /*path*/, SDL_Texture* /*texture*/, int /*x*/, int /*y*/) {
  return false;
}
void Forget(const std::string& /*path*/) {}

}  // namespace dizerod::BrowserDecoder

#endif
