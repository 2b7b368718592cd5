#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <span>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Host/FrameStepper.h"
#include "Engine/Host/InputEvents.h"
#include "Engine/Host/RunGame.h"
#include "Engine/Storage/FileLock.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSeconds = 60;
constexpr float kFrame = 1.0f / 60;

// Refreshes of a minute, on a clock that, like a browser's, counts whole milliseconds, and that on a busy
// machine reads each refresh a little early or late besides.
std::vector<double> RefreshTimes(double hertz, double jitter) {
  std::mt19937 random(14);
  std::uniform_real_distribution<double> error(-jitter, jitter);
  std::vector<double> times;
  for (int refresh = 0; refresh < std::lround(hertz * kSeconds); ++refresh)
    times.push_back(std::floor((refresh / hertz + error(random)) * 1000) / 1000);
  return times;
}

// What each frame of the game was stepped by, and which refresh showed it.
struct FrameLog : Script {
  void OnUpdate() override { frames.push_back({Clock::Current().Delta(), Display::Current().Refresh()}); }

  std::vector<std::pair<float, std::uint64_t>> frames;
};

class FrameStepperTest : public EngineTest {
 protected:
  FrameLog& log = Root().AddChild().Add<FrameLog>();
};

// The game moves in the same frames of 1/60 s on every display, as many in each refresh as its time makes
// up and evenly spread, and each refresh that shows something new has its own draw list.
TEST_F(FrameStepperTest, EveryDisplayStepsWholeFramesOfTheSameLength) {
  for (const double hertz : {15.0, 20.0, 24.0, 30.0, 45.0, 50.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0}) {
    SCOPED_TRACE(hertz);
    FrameStepper stepper(*engine);
    log.frames.clear();
    const std::uint64_t firstRefresh = engine->display.Refresh() + 1;
    std::uint64_t shown = 0;
    std::set<size_t> framesARefresh;
    for (const double time : RefreshTimes(hertz, 0.0003)) {
      const size_t before = log.frames.size();
      if (!stepper.Refresh(time)) continue;
      ++shown;
      // Until it has seen a few refreshes, the pacer cannot tell them from the jitter.
      if (time > 0.5) framesARefresh.insert(log.frames.size() - before);
    }
    for (const auto& [delta, refresh] : log.frames) EXPECT_EQ(delta, kFrame);
    EXPECT_EQ(log.frames.back().second - firstRefresh + 1, shown);
    // Slower only where a refresh would have to make up more frames than it may.
    const double expected = std::min(hertz * FramePacer::kMostFrames, 60.0) * kSeconds;
    EXPECT_NEAR(static_cast<double>(log.frames.size()), expected, expected * 0.005 + 2);
    const double perRefresh = std::min(60 / hertz, 3.0);
    EXPECT_THAT(framesARefresh, testing::Each(testing::AllOf(testing::Ge(std::floor(perRefresh)),
                                                             testing::Le(std::ceil(perRefresh)))));
  }
}

// What a finger and the keys did, frame by frame.
struct Pad : Script, IPointerListener, IDragListener {
  void OnPointerDown(const PointerEvent& /*event*/) override { trace.push_back("down"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { trace.push_back("click"); }
  void OnBeginDrag(const PointerEvent& /*event*/) override { trace.push_back("drag"); }
  void OnEndDrag(const PointerEvent& /*event*/) override { trace.push_back("drop"); }
  void OnUpdate() override {
    if (Input::Current().WasBackKeyPressed()) trace.push_back("back");
    if (!Input::Current().Typed().empty()) trace.push_back(Input::Current().Typed());
  }

  Strings trace;
};

// However many frames a refresh makes up, each touch, key and text acts once, and a quick tap on one
// widget holds back no other finger.
TEST_F(FrameStepperTest, OnASlowDisplayEachTouchAndKeyActsOnce) {
  const auto addPad = [this](Vec2 position) -> Pad& {
    Node& node = Root().AddChild({.position = position, .size = {200, 200}});
    node.Add<Graphic>().receivesTouches = true;
    return node.Add<Pad>();
  };
  Pad& button = addPad({-300, 0});
  Pad& stick = addPad({300, 0});
  for (const double hertz : {20.0, 30.0}) {
    SCOPED_TRACE(hertz);
    FrameStepper stepper(*engine);
    double time = 0;
    const auto refresh = [&] { stepper.Refresh(time += 1 / hertz); };
    refresh();
    button.trace.clear();
    stick.trace.clear();

    Input& input = engine->input;
    input.Touch(TouchPhase::Down, 1, {-300, 0});
    input.Touch(TouchPhase::Up, 1, {-300, 0});
    input.Touch(TouchPhase::Down, 2, {300, 0});
    refresh();
    EXPECT_THAT(button.trace, ElementsAre("down", "click"));
    EXPECT_THAT(stick.trace, ElementsAre("down"));

    for (const float x : {350.0f, 450.0f, 550.0f}) input.Touch(TouchPhase::Move, 2, {x, 0});
    input.Touch(TouchPhase::Up, 2, {550, 0});
    input.PressBackKey();
    input.Type("a");
    refresh();
    refresh();
    EXPECT_THAT(stick.trace, ElementsAre("down", "drag", "drop", "back", "a"));
    EXPECT_THAT(button.trace, ElementsAre("down", "click", "back", "a"));
  }
}

TEST(FramePacerTest, ADisplayNearAWholeNumberOfFramesNeverJudders) {
  for (const double hertz : {29.97, 30.0, 59.94, 60.0, 60.1}) {
    SCOPED_TRACE(hertz);
    FramePacer pacer;
    std::vector<int> frames;
    for (const double time : RefreshTimes(hertz, 0)) frames.push_back(pacer.Tick(time, 60));
    // The first refresh has nothing before it to make up.
    EXPECT_THAT(std::span(frames).subspan(1), testing::Each(std::lround(60 / hertz)));
  }
}

TEST(FramePacerTest, AHitchIsNotRacedAfterAndAPauseDoesNotCount) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Tick(0, 60), 1);
  EXPECT_EQ(pacer.Tick(0.5, 60), FramePacer::kMostFrames);
  EXPECT_EQ(pacer.Tick(0.508, 60), 0);
  EXPECT_EQ(pacer.Tick(0.517, 60), 1);

  pacer.Pause();
  EXPECT_EQ(pacer.Tick(100, 60), 1);
}

TEST(LetterboxTest, PointsAndInsetsAllowForTheBars) {
  // Bars of 20 window units at either side.
  const Letterbox wide({1000, 432}, {1920, 864});
  EXPECT_EQ(wide.ToScreen(Vec2{20, 0}), Vec2(-960, 432));
  const Insets insets = wide.ToScreen(Insets{.left = 50, .right = 10, .bottom = 21});
  EXPECT_THAT((std::array{insets.left, insets.top, insets.right, insets.bottom}),
              testing::ElementsAre(60, 0, 0, 42));

  const Letterbox tall({960, 720}, {1920, 1080});
  EXPECT_EQ(tall.ToScreen(Vec2{960, 630}), Vec2(960, -540));
}

// The desktop game, on drivers that need neither a display nor a sound card, with a save folder of its own.
class DesktopStartTest : public EngineTest {
 protected:
  DesktopStartTest() {
    engine.reset();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~DesktopStartTest() override { std::filesystem::remove_all(folder); }

  // Another process that plays until it is killed. Returns once its start scene is built.
  static pid_t StartCopy() {
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t copy = fork();
    if (copy == 0) _exit(RunGame([&pipe] { EXPECT_EQ(write(pipe[1], "!", 1), 1); }));
    close(pipe[1]);
    char signal = 0;
    EXPECT_EQ(read(pipe[0], &signal, 1), 1) << "the first copy did not start";
    close(pipe[0]);
    return copy;
  }

  // Reads the stage of the save, saves the next one, and ends with "started". Gives the stage read.
  static int StartAndSave(const std::function<void()>& meanwhile = [] {}) {
    int seen = 0;
    EXPECT_EQ(RunGame([&seen, &meanwhile] {
                meanwhile();
                seen = Preferences::Current().GetInt("stage");
                Preferences::Current().SetInt("stage", seen + 1);
                Preferences::Current().Flush();
                throw Error("started");
              }),
              EXIT_FAILURE);
    return seen;
  }

  std::string folder = [] {
    std::string pattern = testing::TempDir() + "dizerod-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
};

TEST_F(DesktopStartTest, ASecondCopyIsRefusedWhileTheFirstRunsAndAKilledOneLetsGo) {
  int starts = 0;
  const auto start = [&starts] {
    ++starts;
    throw Error("started");
  };
  const pid_t first = StartCopy();
  EXPECT_EQ(RunGame(start), EXIT_FAILURE);
  EXPECT_EQ(starts, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dizerod is open already")));
  EXPECT_THAT(logged,
              Contains("Told the player: O Dizerod já está aberto. Feche-o antes de abri-lo de novo."));

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(RunGame(start), EXIT_FAILURE);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("started"));
}

TEST_F(DesktopStartTest, AStartSavesUnderItsLockOrElseReadsTheSaveAndWritesNothingAsThePlayerIsTold) {
  namespace fs = std::filesystem;
  constexpr char kToldUnsaved[] =
      "Told the player: Não foi possível salvar o seu progresso. Você pode jogar mesmo assim.";
  struct Start {
    const char* what;
    std::function<void(const fs::path& lock)> prepare;
    bool saves;
  };
  const Start starts[] = {
      {"nothing in the way", [](const fs::path& /*lock*/) {}, true},
      // The folder takes the lock as a file would.
      {"a lock that is a folder", [](const fs::path& lock) { fs::create_directory(lock); }, true},
      {"a lock that cannot be opened", [](const fs::path& lock) { fs::create_symlink(lock, lock); }, false},
  };
  const fs::path saves = fs::path(folder) / "dizerod";
  const fs::path save = saves / "preferences.json";
  const auto contentOf = [&save] {
    std::ifstream stream(save);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.what);
    fs::remove_all(saves);
    fs::create_directories(saves);
    std::ofstream(save) << R"({"stage": 1})";
    const fs::path lock = saves / "preferences.json.lock";
    start.prepare(lock);
    // A game that saves holds the lock while it plays.
    const auto meanwhile = [&] {
      if (start.saves) {
        EXPECT_FALSE(FileLock::TryTake(lock));
      }
    };
    EXPECT_EQ(StartAndSave(meanwhile), 1);
    EXPECT_EQ(contentOf() != R"({"stage": 1})", start.saves);
    if (start.saves) {
      EXPECT_THAT(TakeErrors(), ElementsAre("started"));
    } else {
      EXPECT_THAT(TakeErrors(),
                  ElementsAre(HasSubstr("Progress will not be saved: " + save.string() + ".lock"),
                              HasSubstr("Can't save the preferences"), "started"));
    }
    EXPECT_EQ(std::count(logged.begin(), logged.end(), kToldUnsaved), start.saves ? 0 : 1);
    logged.clear();
  }
}

TEST_F(DesktopStartTest, AFolderThatBecameReadOnlyIsPlayedAndThePlayerIsToldThatNothingIsSaved) {
  const std::unique_ptr<TinyDisk> disk = TinyDisk::Mount(64);
  if (!disk) GTEST_SKIP() << "mounting a file system takes root";
  setenv("XDG_DATA_HOME", disk->folder.c_str(), 1);
  const std::string saves = disk->folder + "/dizerod/";
  std::filesystem::create_directory(saves);
  std::ofstream(saves + "preferences.json") << R"({"stage": 1})";
  std::ofstream(saves + "preferences.json.lock");
  disk->MakeReadOnly();

  EXPECT_EQ(StartAndSave(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Progress will not be saved: " + saves + ": Read-only file system",
                                        HasSubstr("Read-only file system"), "started"));
  EXPECT_THAT(logged, Contains(HasSubstr("Told the player: Não foi possível salvar")));
}

TEST_F(DesktopStartTest, AGameThatCannotGoOnEndsWithItsMessage) {
  EXPECT_EQ(RunGame([] { Device::Current().failure = "The overlays are missing"; }), EXIT_FAILURE);
  EXPECT_THAT(TakeErrors(), ElementsAre("The overlays are missing"));
}

}  // namespace
}  // namespace dizerod
