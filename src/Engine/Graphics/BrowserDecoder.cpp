#include "Engine/Graphics/BrowserDecoder.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <set>

namespace {

// What follows is the page's own script.
// clang-format off

// The files in the page's file system, each decoding or decoded: { pixels, width, height } once ready,
// RGBA rows from the top. A worker decodes them, with no colour management as the game's own decoder, and
// reads the bytes back there: uploading the browser's own picture converted it on the main thread, in a
// frame, while bytes go straight to the graphics device. A canvas holds them premultiplied, which only an
// opaque picture comes through unchanged.
EM_JS(void, StartDecoding, (const char* path), {
  const pictures = (Module.browserPictures = Module.browserPictures || new Map());
  const name = UTF8ToString(path);
  if (pictures.has(name)) return;
  if (!Module.pictureDecoder) {
    const decodeToBytes = () => {
      onmessage = async ({ data: { id, bytes } }) => {
        try {
          const file = new Blob([bytes], { type: 'image/png' });
          const picture = await createImageBitmap(file, { colorSpaceConversion: 'none' });
          const { width, height } = picture;
          const canvas = new OffscreenCanvas(width, height);
          const context = canvas.getContext('2d', { willReadFrequently: true });
          context.drawImage(picture, 0, 0);
          picture.close();
          const pixels = new Uint8Array(context.getImageData(0, 0, width, height).data.buffer);
          postMessage({ id, pixels, width, height }, [pixels.buffer]);
        } catch {
          postMessage({ id });
        }
      };
    };
    const script = new Blob(['(' + decodeToBytes + ')()'], { type: 'text/javascript' });
    Module.pictureDecoder = new Worker(URL.createObjectURL(script));
    Module.pictureDecoder.onmessage = ({ data }) => {
      const found = [...pictures].find(([, entry]) => entry.id === data.id);
      if (found && data.pixels) Object.assign(found[1], data);
      else if (found) pictures.delete(found[0]);
    };
    Module.lastPicture = 0;
  }
  const entry = { id: ++Module.lastPicture };
  pictures.set(name, entry);
  try {
    const bytes = FS.readFile(name);
    Module.pictureDecoder.postMessage({ id: entry.id, bytes }, [bytes.buffer]);
  } catch {
    pictures.delete(name);
  }
});

EM_JS(int, IsStillDecoding, (const char* path), {
  const entry = Module.browserPictures.get(UTF8ToString(path));
  return entry && !entry.pixels ? 1 : 0;
});

EM_JS(int, IsKept, (const char* path), {
  return Module.browserPictures.has(UTF8ToString(path)) ? 1 : 0;
});

// Into the texture that is bound, the strip of `rows` rows that begins `rowsIn` rows down, the picture's
// top left corner at (x, y). The bytes are kept until the last strip is in, as a lost device takes the
// first ones along. The rows in after it, or -1 when there is no such strip.
EM_JS(int, UploadStrip, (const char* path, int x, int y, int rowsIn, int rows), {
  const name = UTF8ToString(path);
  const { pixels, width, height } = Module.browserPictures.get(name) || {};
  if (!pixels || rowsIn >= height || GLctx.isContextLost()) {
    Module.browserPictures.delete(name);
    return -1;
  }
  const count = Math.min(rows, height - rowsIn);
  const strip = pixels.subarray(rowsIn * width * 4, (rowsIn + count) * width * 4);
  GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, x, y + rowsIn, width, count, GLctx.RGBA, GLctx.UNSIGNED_BYTE, strip);
  if (rowsIn + count === height) Module.browserPictures.delete(name);
  return rowsIn + count;
});

EM_JS(void, ForgetDecoded, (const char* path), {
  Module.browserPictures.delete(UTF8ToString(path));
});

// clang-format on

}  // namespace

namespace dizerod::BrowserDecoder {
namespace {

// Half a backdrop. Uploading a whole one took up to half a frame of a slowed page the first times, while
// the browser's buffer for the bytes grows.
constexpr int kStripRows = 540;

// Those asked for and not wholly uploaded or forgotten yet, so that other pictures cost no call into the
// page.
std::set<std::string, std::less<>> started;
// Those of which some strips were uploaded and others not yet.
std::set<std::string, std::less<>> comingIn;

}  // namespace

void Start(const std::string& path) {
  if (started.insert(path).second) StartDecoding(path.c_str());
}

bool IsStarted(const std::string& path) {
  return started.contains(path);
}

bool IsDecoding(const std::string& path) {
  return started.contains(path) && IsStillDecoding(path.c_str());
}

bool IsDecoded(const std::string& path) {
  return started.contains(path) && !IsStillDecoding(path.c_str());
}

bool IsComingIn(const std::string& path) {
  return comingIn.contains(path);
}

std::optional<int> Upload(const std::string& path, SDL_Texture* texture, int x, int y, int rowsIn) {
  if (!IsDecoded(path)) return std::nullopt;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
    Forget(path);
    return std::nullopt;
  }
  const int rows = UploadStrip(path.c_str(), x, y, rowsIn, kStripRows);
  SDL_GL_UnbindTexture(texture);
  if (rows >= 0 && IsKept(path.c_str())) {
    comingIn.insert(path);
    return rows;
  }
  started.erase(path);
  comingIn.erase(path);
  if (rows < 0) return std::nullopt;
  return rows;
}

void Forget(const std::string& path) {
  comingIn.erase(path);
  if (started.erase(path)) ForgetDecoded(path.c_str());
}

}  // namespace dizerod::BrowserDecoder

#else

namespace dizerod::BrowserDecoder {

void Start(const std::string& /*path*/) {}
bool IsStarted(const std::string& /*path*/) {
  return false;
}
bool IsDecoding(const std::string& /*path*/) {
  return false;
}
bool IsDecoded(const std::string& /*path*/) {
  return false;
}
bool IsComingIn(const std::string& /*path*/) {
  return false;
}
std::optional<int> Upload(const std::string& /*path*/, SDL_Texture* /*texture*/, int /*x*/, int /*y*/,
                          int /*rowsIn*/) {
  return std::nullopt;
}
void Forget(const std::string& /*path*/) {}

}  // namespace dizerod::BrowserDecoder

#endif
