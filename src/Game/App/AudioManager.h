#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Script.h"
#include "KivEvents/Event.h"

namespace dizerod {

class AudioManager : public Script {
 public:
  AudioClip clickSound;
  AudioClip mainThemeSound;
  AudioClip gameplayThemeSound;
  float mainThemeVolume = 1;
  float customThemeVolume = 1;

  // Restores the saved mute switch.
  void Initialize();

  bool IsMuted() const { return isMuted; }
  void SetMuted(bool muted, bool save = true);
  IEvent& MutedChanged() { return mutedChanged; }

  // A theme that is playing already goes on undisturbed.
  void PlayMainTheme();
  // From its beginning, while the main theme goes on in silence.
  void PlayGameplayTheme();
  void PlayClick() const { Play(clickSound); }
  void Play(const AudioClip& clip, float volume = 1) const { effectChannel.PlayOnce(clip, volume); }
  // A little higher or lower each time, for a sound that is heard again and again.
  void PlayVaried(const AudioClip& clip) { effectChannel.PlayOnce(clip, 1, random.Range(0.97f, 1.03f)); }

 private:
  AudioOutput mainThemeChannel;
  AudioOutput customThemeChannel;
  AudioOutput effectChannel;
  Event mutedChanged;
  RandomGenerator random{1};
  bool isMuted = false;
};

}  // namespace dizerod
