#include "Engine/Audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "Engine/Audio/BrowserSounds.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kLongestChunkSeconds = 5;
// Files of up to five seconds of the game's sounds take a fraction of this.
constexpr std::uintmax_t kLargestClipBytes = 64 * 1024;
// A change of theme: the one fades out, then the next fades in, with no silence between.
constexpr double kFadeOutSeconds = 0.3;
constexpr double kFadeInSeconds = 0.4;
// The same clip started again within this time sounds as one, not twice as loud.
constexpr double kSameClipSeconds = 0.04;
// More than this many clips at once are not heard apart anyway.
constexpr size_t kMostSoundings = 24;
// The limiter: its ceiling, -1 dBFS, and how fast it lets go after a peak.
constexpr float kCeiling = 0.891f;
constexpr double kReleaseSeconds = 0.15;

// The frames that the sound card is handed at once. A page whose speaker plays what the game mixed ahead
// (web/page.js) asks for blocks of its own size; else the browser calls the mixer between frames, so its
// buffer has to outlast a slow one.
int BufferFrames() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return (Module.page && Module.page.soundBlockFrames) || 2048; });
#else
  return 1024;
#endif
}

size_t FramesOf(const Mix_Chunk& chunk) {
  return chunk.alen / (2 * sizeof(std::int16_t));
}

// Opening a file costs about as much as decoding a short clip, so a small one is taken for a clip first,
// and opened again as a stream only if it is long after all.
bool MayBeClip(const std::string& path) {
  std::error_code error;
  return std::filesystem::file_size(path, error) <= kLargestClipBytes && !error;
}

}  // namespace

// Has one of the two, or neither when the file cannot be played.
struct MixerDevice::Sound {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, &Mix_FreeMusic};
  // A clip that the browser decoded plays from these.
  std::vector<std::int16_t> samples;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
  double seconds = 0;
};

// What the mixer's thread reads and writes; the main thread touches it only under the lock.
// Nothing that takes the library's own lock is called while holding `lock`.
struct MixerDevice::Mixing {
  std::mutex lock;
  // A clip being mixed: a one-shot, or a voice's.
  struct Sounding {
    const Mix_Chunk* chunk = nullptr;
    Voice voice = 0;
    float volume = 1;
    bool loop = false;
    double step = 1;
    // In frames of the clip.
    double position = 0;
  };

  // The stream that should be heard, and how.
  struct Wanted {
    Voice voice = 0;
    Mix_Music* stream = nullptr;
    float volume = 1;
    double seconds = 0;
    // On the mixer's clock; none when it starts from its beginning.
    std::optional<double> startTime;
  };

  std::vector<Sounding> soundings;
  Wanted wanted;
  // The voice whose stream is in the mixer, and the gain that the stream is mixed with.
  Voice streaming = 0;
  float streamGain = 0;
  // When the mixer began a voice's stream, for the main thread to start its clock.
  std::vector<std::pair<Voice, double>> begun;
  float limiterGain = 1;
  std::vector<float> sum;
};

MixerDevice::MixerDevice() : mixing(std::make_unique<Mixing>()) {}

MixerDevice::~MixerDevice() {
  if (state == State::Open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
  }
  sounds.clear();
  if (state != State::Open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::Open() {
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, BufferFrames(), nullptr, 0) != 0) {
    state = State::Missing;
    return Log::Warning(fmt::format("Playing without sound: {}", Mix_GetError()));
  }
  state = State::Open;
  // The clips are mixed here, not on the library's channels.
  Mix_AllocateChannels(0);
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  const auto mix = [](void* userData, Uint8* samples, int bytes) {
    auto& device = *static_cast<MixerDevice*>(userData);
    device.Mix(reinterpret_cast<std::int16_t*>(samples), bytes / static_cast<int>(2 * sizeof(std::int16_t)));
  };
  Mix_SetPostMix(mix, this);
  for (const std::string& file : AssetFiles::List()) {
    if (file.starts_with("audio/")) toPreload.push_back(AssetFiles::PathOf(file));
  }
}

void MixerDevice::Update(bool hasTimeToSpare) {
  if (state == State::Unopened) Open();
  if (state == State::Open) {
    const std::lock_guard guard(mixing->lock);
    for (const auto& [voice, time] : std::exchange(mixing->begun, {})) {
      const auto found = voices.find(voice);
      if (found == voices.end()) continue;
      found->second.startTime = time;
      found->second.isHeard = true;
    }
  }
  for (auto voice = voices.begin(); voice != voices.end();) {
    voice = Follow(voice->first, voice->second) ? std::next(voice) : voices.erase(voice);
  }
  ChooseStream();
  Preload(hasTimeToSpare);
}

// One a frame, so that neither the start nor a sound's first use has to wait; on the web, once it is in.
void MixerDevice::Preload(bool hasTimeToSpare) {
  TakeDecodedInBrowser();
  if (toPreload.empty() || !AssetFiles::ExistsAtPath(toPreload.back())) return;
  const std::string path = toPreload.back();
  if (kIsInPage && state == State::Open && MayBeClip(path) && !refusedByBrowser.contains(path)) {
    toPreload.pop_back();
    BrowserSounds::Start(path, kSampleRate);
    inBrowser.push_back(path);
  } else if (hasTimeToSpare) {
    toPreload.pop_back();
    Load(path);
  }
}

// One of those that the browser has decoded a frame, unless it was played, and so decoded here, first. One
// that it could not decode, or that is long after all, is decoded here in a later frame.
void MixerDevice::TakeDecodedInBrowser() {
  const auto done = std::find_if(inBrowser.begin(), inBrowser.end(),
                                 [](const std::string& path) { return !BrowserSounds::IsDecoding(path); });
  if (done == inBrowser.end()) return;
  const std::string path = *done;
  inBrowser.erase(done);
  std::optional<std::vector<std::int16_t>> samples = BrowserSounds::Take(path);
  if (sounds.contains(path)) return;
  const size_t frames = samples ? samples->size() / 2 : 0;
  if (frames == 0 || static_cast<double>(frames) > kLongestChunkSeconds * kSampleRate) {
    refusedByBrowser.insert(path);
    toPreload.insert(toPreload.begin(), path);
    return;
  }
  auto& sound = *(sounds[path] = std::make_unique<Sound>());
  sound.samples = std::move(*samples);
  sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                      static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t))));
  if (!sound.chunk) Log::Error(fmt::format("Can't play {}: {}", path, Mix_GetError()));
  sound.seconds = static_cast<double>(frames) / kSampleRate;
}

void MixerDevice::OpenAhead() {
  if (state == State::Unopened) Open();
  if (state != State::Open) return;
  std::erase_if(toPreload, [this](const std::string& path) {
    if (!AssetFiles::ExistsAtPath(path)) return false;
    Load(path);
    return true;
  });
}

void MixerDevice::SetPaused(bool value) {
  isPaused = value;
  if (state != State::Open) return;
  if (value) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

const MixerDevice::Sound& MixerDevice::Load(const std::string& path) {
  std::unique_ptr<Sound>& sound = sounds[path];
  if (sound) return *sound;
  sound = std::make_unique<Sound>();
  if (MayBeClip(path)) {
    sound->chunk.reset(Mix_LoadWAV(path.c_str()));
    if (sound->chunk) sound->seconds = static_cast<double>(FramesOf(*sound->chunk)) / kSampleRate;
    if (sound->chunk && sound->seconds <= kLongestChunkSeconds) return *sound;
    sound->chunk.reset();
  }
  sound->stream.reset(Mix_LoadMUS(path.c_str()));
  if (sound->stream) sound->seconds = Mix_MusicDuration(sound->stream.get());
  if (sound->seconds <= kLongestChunkSeconds) {
    sound->stream.reset();
    sound->chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!sound->chunk) Log::Error(fmt::format("Can't play {}: {}", path, Mix_GetError()));
  }
  return *sound;
}

double MixerDevice::Now() const {
  return static_cast<double>(mixedFrames) / kSampleRate;
}

template <class... Args>
void MixerDevice::Tell(std::string_view format, const Args&... args) const {
  // Formatting costs the first frames of a page, which the game has no listener in.
  if (listener) listener(Now(), fmt::format(fmt::runtime(format), args...));
}

void MixerDevice::PlayOnce(const AudioClip& clip, float volume, float pitch) {
  Tell("once {} {:.3f} {:.4f}", clip.Name(), volume, pitch);
  if (state != State::Open) return;
  const Sound& sound = Load(clip.Path());
  if (sound.stream)
    Log::Error(
        fmt::format("Can't play {} as an effect: it is over {} s long", clip.Path(), kLongestChunkSeconds));
  if (!sound.chunk) return;
  const std::lock_guard guard(mixing->lock);
  auto& soundings = mixing->soundings;
  const bool isEcho = std::any_of(soundings.begin(), soundings.end(), [&](const Mixing::Sounding& other) {
    return other.chunk == sound.chunk.get() && other.voice == 0 &&
           other.position < kSameClipSeconds * kSampleRate * other.step;
  });
  if (!isEcho && soundings.size() < kMostSoundings)
    soundings.push_back({.chunk = sound.chunk.get(), .volume = volume, .step = std::max(pitch, 0.01f)});
}

AudioDevice::Voice MixerDevice::Start(const AudioClip& clip, float volume, bool loop) {
  voices[++newestVoice] = {.path = clip.Path(), .volume = volume, .loop = loop, .startTime = Now()};
  Tell("start {} {} {:.3f} {}", newestVoice, clip.Name(), volume, loop ? "loop" : "once");
  return newestVoice;
}

void MixerDevice::Adjust(Voice voice, float volume, bool loop) {
  Tell("adjust {} {:.3f} {}", voice, volume, loop ? "loop" : "once");
  const auto found = voices.find(voice);
  if (found == voices.end()) return;
  found->second.volume = volume;
  found->second.loop = loop;
}

void MixerDevice::Stop(Voice voice) {
  Tell("stop {}", voice);
  voices.erase(voice);
  if (state != State::Open) return;
  {
    const std::lock_guard guard(mixing->lock);
    std::erase_if(mixing->soundings,
                  [voice](const Mixing::Sounding& sounding) { return sounding.voice == voice; });
  }
  ChooseStream();
}

bool MixerDevice::Follow(Voice voice, Playback& playback) {
  // On the web a theme may come after it was started: it is heard once it is in.
  if (state != State::Open || !AssetFiles::ExistsAtPath(playback.path)) return playback.loop;
  const Sound& sound = Load(playback.path);
  if (sound.stream) return FollowStream(voice, playback, sound);
  return sound.chunk ? FollowChunk(voice, playback, sound) : playback.loop;
}

bool MixerDevice::FollowChunk(Voice voice, Playback& playback, const Sound& sound) {
  const std::lock_guard guard(mixing->lock);
  auto& soundings = mixing->soundings;
  auto sounding = std::find_if(soundings.begin(), soundings.end(),
                               [voice](const Mixing::Sounding& other) { return other.voice == voice; });
  const bool goesOn = sounding != soundings.end() || !playback.isHeard;
  if (sounding == soundings.end() && !playback.isHeard) {
    soundings.push_back({.chunk = sound.chunk.get(), .voice = voice});
    sounding = std::prev(soundings.end());
    playback.isHeard = true;
  }
  if (goesOn) {
    sounding->volume = playback.volume;
    sounding->loop = playback.loop;
  }
  return goesOn;
}

// The stream always loops, which leaves no gap; a voice that does not is cut off at its end.
bool MixerDevice::FollowStream(Voice /*voice*/, Playback& playback, const Sound& sound) {
  if (!playback.isHeard) return true;
  const double now = Now();
  const double position = std::fmod(now - playback.startTime, sound.seconds);
  const bool goesOn = playback.loop || now - playback.startTime < sound.seconds;
  playback.startTime = now - position;
  return goesOn;
}

// The newest stream that can be heard is the one to play.
void MixerDevice::ChooseStream() {
  if (state != State::Open) return;
  Mixing::Wanted wanted;
  for (const auto& [voice, playback] : voices) {
    if (playback.volume <= 0 || !AssetFiles::ExistsAtPath(playback.path)) continue;
    const Sound& sound = Load(playback.path);
    if (!sound.stream) continue;
    wanted = {
        .voice = voice, .stream = sound.stream.get(), .volume = playback.volume, .seconds = sound.seconds};
    if (playback.isHeard) wanted.startTime = playback.startTime;
  }
  const std::lock_guard guard(mixing->lock);
  mixing->wanted = wanted;
}

void MixerDevice::Mix(std::int16_t* samples, int frames) {
  Mixing& mix = *mixing;
  if (isPaused) return;
  std::unique_lock lock(mix.lock);
  const auto count = static_cast<size_t>(frames) * 2;
  mix.sum.assign(count, 0);

  // The stream, already in the samples, glides to its volume, or to silence before the next one.
  const bool isWanted = mix.streaming == mix.wanted.voice;
  const float target = isWanted ? mix.wanted.volume : 0;
  float gainStep = static_cast<float>(1 / ((isWanted ? kFadeInSeconds : kFadeOutSeconds) * kSampleRate));
  // A fade-out ends with this buffer, so that the next stream starts with the next one.
  const bool endsFade = !isWanted && mix.streamGain - gainStep * static_cast<float>(frames) <= 0;
  if (endsFade) gainStep = mix.streamGain / static_cast<float>(frames);
  for (size_t i = 0; i < count; i += 2) {
    mix.streamGain = mix.streamGain < target ? std::min(target, mix.streamGain + gainStep)
                                             : std::max(target, mix.streamGain - gainStep);
    mix.sum[i] = static_cast<float>(samples[i]) / 32768 * mix.streamGain;
    mix.sum[i + 1] = static_cast<float>(samples[i + 1]) / 32768 * mix.streamGain;
  }
  // Exactly, whatever the rounding of the steps: a trace left over would cost a silent buffer.
  if (endsFade) mix.streamGain = 0;

  for (Mixing::Sounding& sounding : mix.soundings) {
    const auto* clip = reinterpret_cast<const std::int16_t*>(sounding.chunk->abuf);
    const auto length = static_cast<double>(FramesOf(*sounding.chunk));
    const float gain = sounding.volume / 32768;
    for (size_t i = 0; i < count && sounding.position < length; i += 2) {
      const auto at = static_cast<size_t>(sounding.position);
      const auto next = at + 1 < static_cast<size_t>(length) ? at + 1 : (sounding.loop ? 0 : at);
      const auto blend = static_cast<float>(sounding.position - static_cast<double>(at));
      for (size_t side = 0; side < 2; ++side) {
        const float from = clip[2 * at + side];
        mix.sum[i + side] += gain * (from + blend * (static_cast<float>(clip[2 * next + side]) - from));
      }
      sounding.position += sounding.step;
      if (sounding.loop && sounding.position >= length) sounding.position -= length;
    }
  }
  std::erase_if(mix.soundings, [](const Mixing::Sounding& sounding) {
    return sounding.position >= static_cast<double>(FramesOf(*sounding.chunk));
  });

  // The limiter drops at once to what a peak needs, and lets go smoothly.
  const auto release = static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * kSampleRate)));
  for (size_t i = 0; i < count; i += 2) {
    const float peak = std::max(std::abs(mix.sum[i]), std::abs(mix.sum[i + 1]));
    mix.limiterGain += (1 - mix.limiterGain) * release;
    if (peak * mix.limiterGain > kCeiling) mix.limiterGain = kCeiling / peak;
    for (size_t side = 0; side < 2; ++side)
      samples[i + side] = static_cast<std::int16_t>(std::lround(mix.sum[i + side] * mix.limiterGain * 32767));
  }

  mixedFrames += frames;
  // Silence reached: the next stream begins with the next buffer, from where its clock says.
  if (!isWanted && mix.streamGain <= 0) {
    // The library's lock is this thread's already.
    Mix_HaltMusic();
    const bool wasSilent = mix.streaming == 0;
    mix.streaming = mix.wanted.voice;
    if (mix.streaming != 0) {
      const double now = Now();
      const double position = mix.wanted.startTime
                                  ? std::fmod(std::max(now - *mix.wanted.startTime, 0.0), mix.wanted.seconds)
                                  : 0;
      Mix_FadeInMusicPos(mix.wanted.stream, -1, 0, position);
      mix.begun.emplace_back(mix.streaming, now - position);
      // A theme begun in silence starts at its full volume; one that follows another fades in.
      if (wasSilent && !mix.wanted.startTime) mix.streamGain = mix.wanted.volume;
    }
  }
}

}  // namespace dizerod
