#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Service.h"

namespace dizerod {

// The sound "assets/audio/<name>.ogg", or none.
class AudioClip {
 public:
  AudioClip() = default;
  // Fails when there is no such file.
  explicit AudioClip(std::string name);

  const std::string& Name() const { return name; }
  std::string Path() const;
  explicit operator bool() const { return !name.empty(); }

 private:
  std::string name;
};

// Makes the sounds. This base is the silent device: a voice plays as long as it loops.
class AudioDevice {
 public:
  using Voice = int;

  virtual ~AudioDevice() = default;

  // A pitch of 2 plays an octave higher, in half the time.
  virtual void PlayOnce(const AudioClip& /*clip*/, float /*volume*/, float /*pitch*/) {}
  virtual Voice Start(const AudioClip& clip, float volume, bool loop);
  // A voice that stops looping plays on to the end of its clip.
  virtual void Adjust(Voice voice, float volume, bool loop);
  virtual void Stop(Voice voice) { std::erase(looping, voice); }
  virtual bool IsPlaying(Voice voice) const;

 private:
  std::vector<Voice> looping;
  Voice lastVoice = 0;
};

// Plays one clip at a time, plus any number of one-shots. It falls silent when destroyed.
class AudioOutput {
 public:
  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // What the next `Play` plays.
  AudioClip clip;

  void SetVolume(float value);
  bool IsMuted() const { return isMuted; }
  void SetMuted(bool value);
  void SetLooping(bool value);

  // From the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOnce(const AudioClip& sound, float soundVolume = 1, float pitch = 1) const;

 private:
  friend class Audio;

  float AudibleVolume() const;
  void Apply() const;

  AudioDevice::Voice voice = 0;
  float volume = 1;
  bool isMuted = false;
  bool isLooping = false;
};

class Audio : public Service<Audio> {
 public:
  explicit Audio(std::shared_ptr<AudioDevice> device) : device(std::move(device)) {}

  AudioDevice& Device() const { return *device; }

  // Silences every output, also those that actors carry around.
  void SetMuted(bool value);

 private:
  friend class AudioOutput;

  std::shared_ptr<AudioDevice> device;
  std::vector<const AudioOutput*> outputs;
  bool isMuted = false;
};

}  // namespace dizerod
