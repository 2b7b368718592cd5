#include "SoundRecorder.h"

#include <cstdlib>

#include <thread>

#include "Engine/Core/Error.h"

namespace dizerod {

SoundRecorder::SoundRecorder(const std::string& file) : log(file + ".log") {
  if (!log) throw Error("can't write {}.log", file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

void SoundRecorder::EndFrame(int framesPerSecond) {
  Update(true);
  using namespace std::chrono;
  const auto now = steady_clock::now();
  nextFrame += duration_cast<steady_clock::duration>(duration<double>(1.0 / framesPerSecond));
  // A frame that came too late is not made up for with a burst of quick ones.
  if (nextFrame < now - milliseconds(100)) nextFrame = now;
  std::this_thread::sleep_until(nextFrame);
}

void SoundRecorder::Note(const std::string& text) {
  log << fmt::format("{:.4f} {}\n", Now(), text);
}

void SoundRecorder::PlayOnce(const AudioClip& clip, float volume, float pitch) {
  MixerDevice::PlayOnce(clip, volume, pitch);
  Note(fmt::format("once {} {:.3f} {:.4f}", clip.Name(), volume, pitch));
}

AudioDevice::Voice SoundRecorder::Start(const AudioClip& clip, float volume, bool loop) {
  const Voice voice = MixerDevice::Start(clip, volume, loop);
  Note(fmt::format("start {} {} {:.3f} {}", voice, clip.Name(), volume, loop ? "loop" : "once"));
  return voice;
}

void SoundRecorder::Adjust(Voice voice, float volume, bool loop) {
  MixerDevice::Adjust(voice, volume, loop);
  Note(fmt::format("adjust {} {:.3f} {}", voice, volume, loop ? "loop" : "once"));
}

void SoundRecorder::Stop(Voice voice) {
  MixerDevice::Stop(voice);
  Note(fmt::format("stop {}", voice));
}

}  // namespace dizerod
