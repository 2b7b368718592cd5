#include "Engine/Audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerSecond = kSampleRate * 2 * sizeof(Sint16);
constexpr double kLongestChunkSeconds = 5;
// The first channels are the voices'; one-shots take any of the rest.
constexpr int kVoiceChannels = 4;
constexpr int kChannels = 24;

#ifdef __EMSCRIPTEN__
// A page mixes between its frames, so the buffer has to outlast a slow one.
constexpr int kBufferSamples = 2048;
#else
constexpr int kBufferSamples = 1024;
#endif

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::max(volume, 0.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Has one of the two, or neither when the file cannot be played.
struct MixerDevice::Sound {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, &Mix_FreeMusic};
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
  double seconds = 0;
};

MixerDevice::MixerDevice() = default;

MixerDevice::~MixerDevice() {
  sounds.clear();
  if (state != State::Open) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::Open() {
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
    state = State::Missing;
    return Log::Warning(fmt::format("Playing without sound: {}", Mix_GetError()));
  }
  state = State::Open;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kVoiceChannels);
  const auto keepTime = [](void* userData, Uint8* /*samples*/, int bytes) {
    auto& device = *static_cast<MixerDevice*>(userData);
    if (!device.isPaused) device.mixedBytes += bytes;
  };
  Mix_SetPostMix(keepTime, this);
  for (const std::string& file : AssetFiles::List()) {
    if (file.starts_with("audio/")) toPreload.push_back(AssetFiles::PathOf(file));
  }
}

void MixerDevice::Update() {
  if (state == State::Unopened) Open();
  for (auto voice = voices.begin(); voice != voices.end();) {
    voice = Follow(voice->first, voice->second) ? std::next(voice) : voices.erase(voice);
  }
  // One a frame, so that neither the start nor a sound's first use has to wait.
  if (!toPreload.empty()) {
    Load(toPreload.back());
    toPreload.pop_back();
  }
}

void MixerDevice::SetPaused(bool value) {
  isPaused = value;
  if (state != State::Open) return;
  if (value) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

const MixerDevice::Sound& MixerDevice::Load(const std::string& path) {
  std::unique_ptr<Sound>& sound = sounds[path];
  if (sound) return *sound;
  sound = std::make_unique<Sound>();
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
  return static_cast<double>(mixedBytes) / kBytesPerSecond;
}

void MixerDevice::PlayOnce(const AudioClip& clip, float volume) {
  if (state != State::Open) return;
  const Sound& sound = Load(clip.Path());
  if (sound.stream)
    Log::Error(
        fmt::format("Can't play {} as an effect: it is over {} s long", clip.Path(), kLongestChunkSeconds));
  Mix_Chunk* chunk = sound.chunk.get();
  for (int channel = kVoiceChannels; chunk && channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    return;
  }
}

AudioDevice::Voice MixerDevice::Start(const AudioClip& clip, float volume, bool loop) {
  voices[++newestVoice] = {.path = clip.Path(), .volume = volume, .loop = loop, .startTime = Now()};
  return newestVoice;
}

void MixerDevice::Adjust(Voice voice, float volume, bool loop) {
  const auto found = voices.find(voice);
  if (found == voices.end()) return;
  found->second.volume = volume;
  found->second.loop = loop;
}

void MixerDevice::Stop(Voice voice) {
  const auto stopped = voices.extract(voice);
  if (stopped && stopped.mapped().channel >= 0) Mix_HaltChannel(stopped.mapped().channel);
  ReleaseStream(voice);
}

bool MixerDevice::Follow(Voice voice, Playback& playback) {
  if (state != State::Open) return playback.loop;
  const Sound& sound = Load(playback.path);
  if (sound.stream) return FollowStream(voice, playback, sound);
  return sound.chunk ? FollowChunk(playback, sound) : playback.loop;
}

// The mixer cannot be told to stop looping, so each round is started on its own.
bool MixerDevice::FollowChunk(Playback& playback, const Sound& sound) const {
  if (playback.channel < 0) {
    std::vector<bool> isTaken(kVoiceChannels);
    for (const auto& [voice, other] : voices) {
      if (other.channel >= 0) isTaken[static_cast<size_t>(other.channel)] = true;
    }
    const auto vacant = std::find(isTaken.begin(), isTaken.end(), false);
    if (vacant == isTaken.end()) return playback.loop;
    playback.channel = static_cast<int>(vacant - isTaken.begin());
  } else if (!playback.loop && !Mix_Playing(playback.channel)) {
    return false;
  }
  Mix_Volume(playback.channel, MixerVolume(playback.volume));
  if (!Mix_Playing(playback.channel)) Mix_PlayChannel(playback.channel, sound.chunk.get(), 0);
  return true;
}

// The stream always loops, which leaves no gap; a voice that does not is cut off at its end.
bool MixerDevice::FollowStream(Voice voice, Playback& playback, const Sound& sound) {
  const double now = Now();
  const double position = std::fmod(now - playback.startTime, sound.seconds);
  const bool goesOn = playback.loop || now - playback.startTime < sound.seconds;
  playback.startTime = now - position;

  if (!goesOn || playback.volume <= 0) {
    ReleaseStream(voice);
  } else if (streamingVoice == 0 || streamingVoice == voice) {
    Mix_VolumeMusic(MixerVolume(playback.volume));
    if (std::exchange(streamingVoice, voice) == 0) Mix_FadeInMusicPos(sound.stream.get(), -1, 0, position);
  }
  return goesOn;
}

void MixerDevice::ReleaseStream(Voice voice) {
  if (voice != streamingVoice) return;
  Mix_HaltMusic();
  streamingVoice = 0;
}

}  // namespace dizerod
