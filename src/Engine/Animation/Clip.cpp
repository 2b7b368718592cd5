/*
 * Writes the value of each track's curve to its target, and plays a clip by adding up frame times
 * until its longest track ends.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Core/Random.h"

namespace dizerod {

float Clip::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.curve.Duration());
  return length;
}

float Clip::ValueAt(const Track& track, float time) const noexcept {
  const float period = track.curve.Duration();
  // Wraps the time into the period: with a period of 2, a time of 5 reads the curve at 1.
  return track.curve.Evaluate(loop && period > 0 ? time - period * std::floor(time / period) : time);
}

void Clip::Apply(float time) const noexcept {
  for (const Track& track : tracks) *track.target = ValueAt(track, time);
}

ClipPlayer::ClipPlayer(Clip clip, bool playOnEnable) : clip(std::move(clip)), playOnEnable(playOnEnable) {
  if (!this->clip.loop) return;
  isPlaying = true;
  time = Random::Current().cosmetic.Range(0.0f, this->clip.Length());
}

void ClipPlayer::Play() {
  isPlaying = true;
  time = 0;
  clip.Apply(time);
}

void ClipPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void ClipPlayer::OnAnimate(float deltaTime) {
  if (!isPlaying) return;
  time += deltaTime;
  clip.Apply(time);
  // Checked after applying, so the last values are written even when a frame steps past the end.
  if (!clip.loop && time >= clip.Length()) isPlaying = false;
}

}  // namespace dizerod
