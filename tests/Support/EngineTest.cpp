#include "Support/EngineTest.h"

namespace dizerod {

EngineTest::EngineTest()
    : logRedirect(Log::Redirect([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : logged).emplace_back(line);
      })) {
  Relaunch();
}

EngineTest::~EngineTest() {
  engine.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Relaunch(std::uint64_t seed) {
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

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace dizerod
