#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/Audio.h"

namespace dizerod {

// The sound card. Short clips are decoded once; long ones are streamed, one at a time. A voice that
// cannot be heard gives up the stream and only keeps time, so that it comes back at the right place.
// Without a sound card this behaves like the silent device.
class MixerDevice : public AudioDevice {
 public:
  MixerDevice();
  ~MixerDevice() override;

  // Once a frame. The first call opens the sound card, so that the first picture does not wait for it.
  void Update();
  void SetPaused(bool value);

  void PlayOnce(const AudioClip& clip, float volume) override;
  Voice Start(const AudioClip& clip, float volume, bool loop) override;
  void Adjust(Voice voice, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override { return voices.contains(voice); }
  // Seconds of sound mixed so far, not counting pauses.
  double Now() const;

 private:
  struct Sound;

  struct Playback {
    std::string path;
    float volume = 1;
    bool loop = false;
    // On the mixer's clock, when the present round of the clip began.
    double startTime = 0;
    int channel = -1;
  };

  void Open();
  const Sound& Load(const std::string& path);
  // Each makes the mixer agree with a voice, and says whether the voice goes on.
  bool Follow(Voice voice, Playback& playback);
  bool FollowChunk(Playback& playback, const Sound& sound) const;
  bool FollowStream(Voice voice, Playback& playback, const Sound& sound);
  void ReleaseStream(Voice voice);

  enum class State { Unopened, Open, Missing };

  State state = State::Unopened;
  std::map<std::string, std::unique_ptr<Sound>> sounds;
  std::vector<std::string> toPreload;
  std::map<Voice, Playback> voices;
  Voice newestVoice = 0;
  Voice streamingVoice = 0;
  // Shared with the mixer's thread.
  std::atomic<std::int64_t> mixedBytes = 0;
  std::atomic<bool> isPaused = false;
};

}  // namespace dizerod
