#pragma once

#include <memory>

#include "Engine/Audio/MixerDevice.h"
#include "Engine/Engine.h"
#include "Engine/Host/FrameStepper.h"
#include "Engine/Host/InputEvents.h"
#include "Engine/Host/Window.h"

struct SDL_WindowEvent;

namespace dizerod {

// An engine joined to a window, a sound card and a clock: all that the desktop and the page share.
class Host {
 public:
  explicit Host(std::shared_ptr<PreferenceStorage> storage);

  Window& GetWindow() { return window; }
  bool IsClosed() const { return isClosed; }
  // Time stands still and nothing sounds.
  bool IsStill() const { return isHidden || isHeld; }
  double NextFrameTime() const { return stepper.NextFrameTime(); }

  // Stills the game for a reason that the window knows nothing of.
  void SetHeld(bool value);
  // In the window's units.
  void SetSafeInsets(const Insets& insets) { safeInsets = insets; }

  // Opens the sound card and the font before the first frame, where a page is still under its cover: a
  // page slowed as a phone's processor took about 6 and 16 to 29 ms for them in its first frame. The
  // desktop shows its window first.
  void OpenAhead();
  void PumpEvents();
  // Steps and shows a frame if one is due at this time, in seconds, and says whether it did. Throws
  // what the game reported when it cannot go on.
  bool RunFrame(double now);
  // The last frame shown had some of the game in sight, more than the window's colour or a curtain.
  bool ShowsTheGame() const { return engine.display.ShowsTheGame(); }

 private:
  Letterbox CurrentLetterbox() const { return {window.Size(), engine.device.screenSize}; }
  void Handle(const SDL_WindowEvent& event);
  void ApplyStillness();
  void ThrowFailure() const;
  void FitScreen();
  void HonourRequests();

  Window window;
  std::shared_ptr<MixerDevice> mixer = std::make_shared<MixerDevice>();
  Engine engine;
  FrameStepper stepper{engine};
  Insets safeInsets;
  bool isHidden = false;
  bool isHeld = false;
  bool isClosed = false;
};

}  // namespace dizerod
