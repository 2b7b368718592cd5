#include "SoundRecorder.h"

#include <cstdlib>

#include <thread>

#include "Engine/Core/Error.h"

namespace dizerod {

std::string SoundLogLine(double now, const std::string& request) {
  return fmt::format("{:.4f} {}\n", now, request);
}

SoundRecorder::SoundRecorder(const std::string& file) : log(file + ".log") {
  if (!log) throw Error("can't write {}.log", file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SetListener([this](double, const std::string& request) { Note(request); });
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
  log << SoundLogLine(Now(), text);
}

}  // namespace dizerod
