#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/Audio.h"

namespace dizerod {

// The sound card. Short clips are decoded once and mixed here, at any pitch; long ones are streamed, one
// at a time, and one fades out before the next fades in. A voice that cannot be heard gives up the stream
// and only keeps time, so that it comes back at the right place; its time begins when it is first heard.
// A limiter keeps the sum under full scale. Without a sound card this behaves like the silent device.
class MixerDevice : public AudioDevice {
 public:
  MixerDevice();
  ~MixerDevice() override;

  // Once a shown frame, however many steps it took. The first call opens the sound card, so that the
  // first picture does not wait for it. A frame with time to spare decodes one of the sounds ahead, so
  // that none has to be decoded when it is first played; in a page, the browser decodes the short ones
  // off the main thread, whatever the frames.
  void Update(bool hasTimeToSpare);
  // Opens the sound card and decodes the sounds whose files are in ahead of the first frame, which a page
  // does as it loads, under its cover. There it is the buttons' click, and the decoder's first use: after
  // it, opening the title theme's stream took a page slowed as a phone's processor 13 to 23 ms of a
  // frame, against 44 to 52 without.
  void OpenAhead();
  void SetPaused(bool value);

  void PlayOnce(const AudioClip& clip, float volume, float pitch) override;
  Voice Start(const AudioClip& clip, float volume, bool loop) override;
  void Adjust(Voice voice, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override { return voices.contains(voice); }
  // Seconds of sound mixed so far, not counting pauses.
  double Now() const;
  // Told of every request made of the mixer, in a line of its own such as "start 2 main-theme 1.000
  // loop", with the time on the mixer's clock, so that a recording of the mix can be read against them.
  using Listener = std::function<void(double now, const std::string& request)>;
  void SetListener(Listener value) { listener = std::move(value); }

 private:
  struct Sound;
  struct Mixing;

  struct Playback {
    std::string path;
    float volume = 1;
    bool loop = false;
    // On the mixer's clock, when the present round of the clip began; for a stream, once it is heard.
    double startTime = 0;
    bool isHeard = false;
  };

  void Open();
  void Preload(bool hasTimeToSpare);
  void TakeDecodedInBrowser();
  const Sound& Load(const std::string& path);
  // Each makes the mixer agree with a voice, and says whether the voice goes on.
  bool Follow(Voice voice, Playback& playback);
  bool FollowChunk(Voice voice, Playback& playback, const Sound& sound);
  bool FollowStream(Voice voice, Playback& playback, const Sound& sound);
  void ChooseStream();
  template <class... Args>
  void Tell(std::string_view format, const Args&... args) const;
  // On the mixer's thread, after the stream was mixed into `samples`.
  void Mix(std::int16_t* samples, int frames);

  enum class State { Unopened, Open, Missing };

  State state = State::Unopened;
  std::map<std::string, std::unique_ptr<Sound>> sounds;
  std::vector<std::string> toPreload;
  // In a page, the short clips are decoded by the browser.
  std::vector<std::string> inBrowser;
  std::set<std::string> refusedByBrowser;
  std::map<Voice, Playback> voices;
  Voice newestVoice = 0;
  // Shared with the mixer's thread, under its lock.
  std::unique_ptr<Mixing> mixing;
  std::atomic<std::int64_t> mixedFrames = 0;
  std::atomic<bool> isPaused = false;
  Listener listener;
};

}  // namespace dizerod
