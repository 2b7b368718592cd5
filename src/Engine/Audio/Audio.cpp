/*
 * Passes the clip, volume and looping of each output on to the shared device. Outputs are listed
 * in Audio while they live, so that a global mute reaches them. An output holds one voice at most,
 * 0 meaning none, and a changed setting is applied at once to a voice it holds.
 */
#include "Engine/Audio/Audio.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {

AudioClip::AudioClip(std::string name) : name(std::move(name)) {
  const std::string file = "audio/" + this->name + ".ogg";
  // A file that is still coming passes; one neither present nor expected fails.
  if (!AssetFiles::Exists(file) && !AssetFiles::IsComing(file)) throw Error("Missing asset {}", Path());
  AssetFiles::Need(file);
}

std::string AudioClip::Path() const {
  return AssetFiles::PathOf("audio/" + name + ".ogg");
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& /*clip*/, float /*volume*/, bool loop) {
  // Counted up before use, so the first voice is 1 and 0 stays free for none.
  ++lastVoice;
  if (loop) looping.push_back(lastVoice);
  return lastVoice;
}

void AudioDevice::Adjust(Voice voice, float /*volume*/, bool loop) {
  if (!loop) std::erase(looping, voice);
}

bool AudioDevice::IsPlaying(Voice voice) const {
  return std::find(looping.begin(), looping.end(), voice) != looping.end();
}

AudioOutput::AudioOutput() {
  Audio::Current().outputs.push_back(this);
}

AudioOutput::~AudioOutput() {
  // Both steps go through the Audio service, which therefore has to outlive its outputs.
  Stop();
  std::erase(Audio::Current().outputs, this);
}

void AudioOutput::SetVolume(float value) {
  volume = value;
  Apply();
}

void AudioOutput::SetMuted(bool value) {
  isMuted = value;
  Apply();
}

void AudioOutput::SetLooping(bool value) {
  isLooping = value;
  Apply();
}

void AudioOutput::Play() {
  Stop();
  // A muted output starts its voice too, at volume 0, so lifting the mute needs no new Play.
  if (clip) voice = Audio::Current().device->Start(clip, AudibleVolume(), isLooping);
}

void AudioOutput::Stop() {
  if (voice != 0) Audio::Current().device->Stop(std::exchange(voice, 0));
}

bool AudioOutput::IsPlaying() const {
  return voice != 0 && Audio::Current().device->IsPlaying(voice);
}

void AudioOutput::PlayOnce(const AudioClip& sound, float soundVolume, float pitch) const {
  // No voice is kept for a one-shot, so one asked for while muted is dropped for good.
  if (sound && AudibleVolume() > 0)
    Audio::Current().device->PlayOnce(sound, AudibleVolume() * soundVolume, pitch);
}

float AudioOutput::AudibleVolume() const {
  // Muting leaves `volume` alone, so the old level returns afterwards.
  return isMuted || Audio::Current().isMuted ? 0 : volume;
}

void AudioOutput::Apply() const {
  if (voice != 0) Audio::Current().device->Adjust(voice, AudibleVolume(), isLooping);
}

void Audio::SetMuted(bool value) {
  isMuted = value;
  for (const AudioOutput* output : outputs) output->Apply();
}

}  // namespace dizerod
