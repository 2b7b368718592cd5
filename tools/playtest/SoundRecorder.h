#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include "Engine/Audio/MixerDevice.h"

namespace dizerod {

// A line of a log of the mixer's requests, as tests/sound/check.py reads it.
std::string SoundLogLine(double now, const std::string& request);

// The sound card, played in real time through SDL's disk driver into FILE, with what the game asked of
// it written to FILE.log on the mixer's clock, so that the recording can be read against it.
class SoundRecorder : public MixerDevice {
 public:
  explicit SoundRecorder(const std::string& file);

  // Once a frame: the mixer follows, and the frame waits for its time on the clock.
  void EndFrame(int framesPerSecond);
  void Note(const std::string& text);

 private:
  std::ofstream log;
  std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

}  // namespace dizerod
