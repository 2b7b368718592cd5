#pragma once

#include "Autopilot.h"
#include "Engine/Engine.h"
#include "Engine/Host/FrameStepper.h"
#include "Game/Layouts/StartScene.h"
#include "SoundRecorder.h"

namespace dizerod {

// The real game without a window, worked through its real input. What does not come about within a
// bounded time fails with an Error.
class GameDriver {
 public:
  struct Settings {
    EngineSettings engine;
    Edition edition = Edition::Player;
    Vec2 outputSize = kReferenceResolution;
    Insets safeInsets;
    // Plays in real time through the sound card, when there is one.
    std::shared_ptr<SoundRecorder> sound;
    // Of the display that it plays on. It is stepped as the window and the page step it: at 60 each
    // refresh is one frame of the game.
    int refreshRate = 60;
  };

  explicit GameDriver(Settings settings);

  // Kills the game and starts it again on the same save.
  void Relaunch();
  Engine& GetEngine() const { return *engine; }

  // Refreshes of the display.
  void Step(int refreshes = 1) const;
  void Wait(float seconds) const;
  void WaitUntil(const std::function<bool()>& condition, const std::string& what) const;

  // See SceneSearch::Find. It waits until the target holds still, and scrolls to it if need be.
  void Tap(const std::string& target) const;
  void Back() const;
  void Type(const std::string& text) const;
  void ExpectScreen(const std::string& typeName) const;
  void ExpectText(const std::string& text) const;
  // Fails when a visible text does not fit its box.
  static void CheckTexts();
  static std::string TopScreenName();

  // Until the stage ends or stops for a message, or for at most so many seconds.
  void Fly(Autopilot::Style style = Autopilot::Style::Play, float seconds = 600);
  void Monkey(int frames);
  // Of the autopilot's and the monkey's choices from here on; the game's own are left alone.
  void Reseed(std::uint64_t seed) { random = RandomGenerator(seed); }
  // The rewards popup of the level that can give the most.
  void ShowFullestRewards() const;

 private:
  int Refreshes(float seconds) const;
  void Touch(TouchPhase phase, Vec2 position) const;
  void ScrollTowards(const Node& node) const;

  Settings settings;
  RandomGenerator random;
  std::unique_ptr<Engine> engine;
  mutable std::string topScreen;
  std::unique_ptr<FrameStepper> stepper;
  mutable int refreshes = 0;
};

}  // namespace dizerod
