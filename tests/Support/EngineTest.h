#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace dizerod {

using Strings = std::vector<std::string>;

// A silent device that remembers what it was asked to play.
class RecordingAudioDevice : public AudioDevice {
 public:
  void PlayOnce(const AudioClip& clip, float /*volume*/, float /*pitch*/) override {
    played.push_back(clip.Name());
  }
  Voice Start(const AudioClip& clip, float volume, bool loop) override {
    played.push_back(clip.Name());
    return AudioDevice::Start(clip, volume, loop);
  }

  Strings played;
};

// A real engine without a window, stepped at 60 frames a second. A logged error fails the test
// unless the test takes it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends the engine and starts a new one on the same storage.
  void Relaunch(std::uint64_t seed = 1);

  Node& Root() { return engine->scene.Root(); }
  void Step(int frames = 1);
  void StepSeconds(float seconds);

  // Each takes one frame.
  void Press(Vec2 position, int finger = 0);
  void MoveTo(Vec2 position, int finger = 0);
  void Release(Vec2 position, int finger = 0);
  // Two frames: a press and a release.
  void Tap(Vec2 position);
  void Tap(const Node& node) { Tap(node.WorldRect().Center()); }

  Strings TakeErrors() { return std::exchange(errors, {}); }

  // Messages and warnings.
  Strings logged;
  std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
  std::shared_ptr<RecordingAudioDevice> sounds = std::make_shared<RecordingAudioDevice>();
  std::unique_ptr<Engine> engine;

 private:
  Strings errors;
  Undoer logRedirect;
};

// Keeps the preferences in another storage, and fails each write while it has a failure to give, as a
// full or read-only disk would, on any machine.
class FailingStorage : public PreferenceStorage {
 public:
  explicit FailingStorage(std::shared_ptr<PreferenceStorage> kept) : kept(std::move(kept)) {}

  std::optional<std::string> Read() override { return kept->Read(); }
  void Write(const std::string& text) override {
    if (failure) throw Error("{}", *failure);
    kept->Write(text);
  }
  std::string SetAside() override { return kept->SetAside(); }

  std::optional<std::string> failure;

 private:
  std::shared_ptr<PreferenceStorage> kept;
};

// A folder on a file system of its own, of so many KiB, that only this process sees.
class TinyDisk {
 public:
  // Nothing where the process may not mount one, which takes root.
  static std::unique_ptr<TinyDisk> Mount(int kibibytes);
  ~TinyDisk();
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;

  // From then on, writing in it fails as it does on a read-only disk.
  void MakeReadOnly() const;

  const std::string folder;

 private:
  explicit TinyDisk(std::string folder) : folder(std::move(folder)) {}
};

// The message of what `action` throws, or nothing.
std::string ErrorOf(const std::function<void()>& action);

}  // namespace dizerod
