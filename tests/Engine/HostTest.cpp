#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "Engine/Host/FramePacer.h"
#include "Engine/Host/InputEvents.h"
#include "Engine/Host/RunGame.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int kSeconds = 60;

// The steps of a minute on a display whose clock, like a browser's, counts whole milliseconds.
std::vector<float> StepsOnDisplay(double hertz) {
  FramePacer pacer;
  std::vector<float> steps;
  for (int refresh = 0; refresh < std::lround(hertz * kSeconds); ++refresh) {
    if (const auto step = pacer.Tick(std::floor(refresh / hertz * 1000) / 1000, 60)) steps.push_back(*step);
  }
  return steps;
}

TEST(FramePacerTest, TheGameHasTheSameSpeedOnEveryDisplay) {
  for (const double hertz : {60.0, 75.0, 90.0, 120.0, 144.0, 165.0, 240.0}) {
    SCOPED_TRACE(hertz);
    const std::vector<float> steps = StepsOnDisplay(hertz);
    double total = 0;
    for (const float step : steps) total += step;
    EXPECT_NEAR(static_cast<double>(steps.size()) / kSeconds, 60, 0.35);
    EXPECT_NEAR(total, kSeconds, 0.03);
  }
}

TEST(FramePacerTest, ADisplayNearTheTargetRateNeverJudders) {
  for (const double hertz : {59.94, 60.0, 60.1}) {
    EXPECT_THAT(StepsOnDisplay(hertz), SizeIs(std::lround(hertz * kSeconds))) << hertz;
  }
}

// What is shown must have moved by the time between the refreshes that show it, although the clock reads
// each refresh late by up to a millisecond and, on a busy machine, a little early or late besides.
TEST(FramePacerTest, StepsFollowTheShownRefreshesAndNotTheClocksJitter) {
  for (const double hertz : {50.0, 55.0, 60.0, 75.0, 120.0, 144.0}) {
    SCOPED_TRACE(hertz);
    std::mt19937 random(14);
    std::uniform_real_distribution<double> jitter(-0.0003, 0.0003);
    FramePacer pacer;
    double shownAt = 0;
    double worstError = 0;
    int frames = 0;
    for (int refresh = 0; refresh < std::lround(hertz * kSeconds); ++refresh) {
      const double time = refresh / hertz;
      const auto step = pacer.Tick(std::floor((time + jitter(random)) * 1000) / 1000, 60);
      if (!step) continue;
      // Until the pacer has seen a few refreshes, it cannot tell them from the jitter.
      if (time > 0.5) worstError = std::max(worstError, std::abs(*step - (time - shownAt)));
      shownAt = time;
      ++frames;
    }
    EXPECT_LT(worstError, 0.0002);
    EXPECT_NEAR(frames / static_cast<double>(kSeconds), std::min(hertz, 60.0), 0.35);
  }
}

TEST(FramePacerTest, AHitchIsNotRacedAfterAndAPauseDoesNotCount) {
  FramePacer pacer;
  pacer.Tick(0, 60);
  EXPECT_FLOAT_EQ(pacer.Tick(0.5, 60).value_or(0), 0.5f);
  EXPECT_FALSE(pacer.Tick(0.508, 60));

  pacer.Pause();
  EXPECT_FLOAT_EQ(pacer.Tick(100, 60).value_or(0), 1.0f / 60);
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

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(RunGame(start), EXIT_FAILURE);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("started"));
}

TEST_F(DesktopStartTest, AGameThatCannotGoOnEndsWithItsMessage) {
  EXPECT_EQ(RunGame([] { Device::Current().failure = "The overlays are missing"; }), EXIT_FAILURE);
  EXPECT_THAT(TakeErrors(), ElementsAre("The overlays are missing"));
}

}  // namespace
}  // namespace dizerod
