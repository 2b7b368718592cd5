/*
 * Runs the engine under the tests: it starts and restarts it, steps it by fixed frames, feeds it
 * touches and sorts its log into errors and the rest. Errors still untaken when the fixture ends
 * fail the test. It also mounts small file systems for tests that need a real disk to run full or
 * refuse writes.
 */
#include "Support/EngineTest.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dizerod {

EngineTest::EngineTest()
    : logRedirect(Log::Redirect([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : logged).emplace_back(line);
      })) {
  Relaunch();
}

EngineTest::~EngineTest() {
  // The engine ends while the log is still redirected, so errors from its shutdown are in the
  // check below.
  engine.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Relaunch(std::uint64_t seed) {
  // Without this, the new engine would be built while the old one still lived on the same storage.
  engine.reset();
  engine = std::make_unique<Engine>(EngineSettings{.seed = seed, .storage = storage, .audioDevice = sounds});
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineTest::StepSeconds(float seconds) {
  Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Press(Vec2 position, int finger) {
  engine->input.Touch(TouchPhase::Down, finger, position);
  Step();
}

void EngineTest::MoveTo(Vec2 position, int finger) {
  engine->input.Touch(TouchPhase::Move, finger, position);
  Step();
}

void EngineTest::Release(Vec2 position, int finger) {
  engine->input.Touch(TouchPhase::Up, finger, position);
  Step();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release(position);
}

std::unique_ptr<TinyDisk> TinyDisk::Mount(int kibibytes) {
  // Done once per process. Making the mounts private keeps later ones from spreading to the rest
  // of the system.
  static const bool isOwnNamespace =
      unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  std::string folder = testing::TempDir() + "dizerod-disk-XXXXXX";
  // mkdtemp writes the real name over the X's, so `folder` is right from here on.
  if (!isOwnNamespace || !mkdtemp(folder.data())) return nullptr;
  const std::string options = fmt::format("size={}k", kibibytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    rmdir(folder.c_str());
    return nullptr;
  }
  return std::unique_ptr<TinyDisk>(new TinyDisk(folder));
}

TinyDisk::~TinyDisk() {
  // Detaching works even while a file in it is open, and the folder can be removed only once
  // nothing is mounted there.
  umount2(folder.c_str(), MNT_DETACH);
  rmdir(folder.c_str());
}

void TinyDisk::MakeReadOnly() const {
  if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    throw Error("{}: {}", folder, std::strerror(errno));
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace dizerod
