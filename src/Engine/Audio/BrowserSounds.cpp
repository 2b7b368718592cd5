#include "Engine/Audio/BrowserSounds.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <set>

namespace {

// What follows is the page's own script.
// clang-format off

// The files in the page's file system, each decoding or decoded: { decoded } once ready, nothing in it if
// the browser could not decode the file. One offline context decodes them all, at the game's rate.
EM_JS(void, StartDecodingSound, (const char* path, int rate), {
  const sounds = (Module.browserSounds = Module.browserSounds || new Map());
  const name = UTF8ToString(path);
  if (sounds.has(name)) return;
  const entry = { isDone: false };
  sounds.set(name, entry);
  try {
    if (!Module.soundDecoder) {
      const Context = globalThis.OfflineAudioContext || globalThis.webkitOfflineAudioContext;
      Module.soundDecoder = new Context(2, 1, rate);
    }
    const bytes = FS.readFile(name);
    const end = (decoded) => Object.assign(entry, { decoded, isDone: true });
    // A browser that answers with a promise as well rejects it too, which is heard of in the callback.
    const asked = Module.soundDecoder.decodeAudioData(bytes.buffer, end, () => end(undefined));
    if (asked) asked.catch(() => {});
  } catch {
    entry.isDone = true;
  }
});

EM_JS(int, IsStillDecodingSound, (const char* path), {
  const entry = Module.browserSounds.get(UTF8ToString(path));
  return entry && !entry.isDone ? 1 : 0;
});

EM_JS(int, DecodedSoundFrames, (const char* path), {
  const entry = Module.browserSounds.get(UTF8ToString(path));
  return entry && entry.decoded ? entry.decoded.length : -1;
});

// Its two sides, a mono sound's one twice, and then the browser lets it go.
EM_JS(void, TakeDecodedSound, (const char* path, float* left, float* right), {
  const name = UTF8ToString(path);
  const { decoded } = Module.browserSounds.get(name);
  Module.browserSounds.delete(name);
  HEAPF32.set(decoded.getChannelData(0), left >> 2);
  HEAPF32.set(decoded.getChannelData(Math.min(1, decoded.numberOfChannels - 1)), right >> 2);
});

EM_JS(void, ForgetSound, (const char* path), {
  Module.browserSounds.delete(UTF8ToString(path));
});

// clang-format on

}  // namespace

namespace dizerod::BrowserSounds {
namespace {

// Those asked for and not taken yet, so that other sounds cost no call into the page.
std::set<std::string, std::less<>> started;

// Rounded half away from zero, without a call for each sample: a clip has tens of thousands.
std::int16_t ToSample(float value) {
  const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767;
  return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

}  // namespace

void Start(const std::string& path, int rate) {
  if (started.insert(path).second) StartDecodingSound(path.c_str(), rate);
}

bool IsDecoding(const std::string& path) {
  return started.contains(path) && IsStillDecodingSound(path.c_str());
}

std::optional<std::vector<std::int16_t>> Take(const std::string& path) {
  if (!started.erase(path)) return std::nullopt;
  const int frames = DecodedSoundFrames(path.c_str());
  if (frames < 0) {
    ForgetSound(path.c_str());
    return std::nullopt;
  }
  const auto count = static_cast<size_t>(frames);
  std::vector<float> left(count);
  std::vector<float> right(count);
  TakeDecodedSound(path.c_str(), left.data(), right.data());
  std::vector<std::int16_t> samples(2 * count);
  for (size_t i = 0; i < count; ++i) {
    samples[2 * i] = ToSample(left[i]);
    samples[2 * i + 1] = ToSample(right[i]);
  }
  return samples;
}

}  // namespace dizerod::BrowserSounds

#else

namespace dizerod::BrowserSounds {

void Start(const std::string& /*path*/, int /*rate*/) {}
bool IsDecoding(const std::string& /*path*/) {
  return false;
}
std::optional<std::vector<std::int16_t>> Take(const std::string& /*path*/) {
  return std::nullopt;
}

}  // namespace dizerod::BrowserSounds

#endif
