/*
 * Plays the two looping themes on a channel each and applies, announces and stores the mute
 * switch. The main theme is silenced by volume and not stopped during gameplay, so it can return
 * where it has got to.
 */
#include "Game/App/AudioManager.h"

#include "Engine/Storage/Preferences.h"

namespace dizerod {
namespace {

constexpr char kMutedEntry[] = "audio-muted";

}  // namespace

void AudioManager::Initialize() {
  mainThemeChannel.clip = mainThemeSound;
  mainThemeChannel.SetLooping(true);
  customThemeChannel.SetLooping(true);
  SetMuted(Preferences::Current().GetInt(kMutedEntry) == 1);
}

void AudioManager::SetMuted(bool muted, bool save) {
  isMuted = muted;
  // Every output, not just these three: the boss laughs on one of her own.
  Audio::Current().SetMuted(muted);
  // Comes after the state and the outputs are set, so listeners that ask IsMuted() get the new
  // value.
  mutedChanged.Call();
  if (!save) return;
  Preferences::Current().SetInt(kMutedEntry, muted ? 1 : 0);
  Preferences::Current().Flush();
}

void AudioManager::PlayMainTheme() {
  customThemeChannel.Stop();
  if (!mainThemeChannel.IsPlaying()) mainThemeChannel.Play();
  // Needed even when the theme is already playing, because PlayGameplayTheme left its volume at 0.
  mainThemeChannel.SetVolume(mainThemeVolume);
}

void AudioManager::PlayGameplayTheme() {
  mainThemeChannel.SetVolume(0);
  customThemeChannel.clip = gameplayThemeSound;
  customThemeChannel.SetVolume(customThemeVolume);
  customThemeChannel.Play();
}

}  // namespace dizerod
