#pragma once

#include "Engine/Audio/Audio.h"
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

 private:
  AudioOutput mainThemeChannel;
  AudioOutput customThemeChannel;
  AudioOutput effectChannel;
  Event mutedChanged;
  bool isMuted = false;
};

}  // namespace dizerod
