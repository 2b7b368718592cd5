/*
 * Drives the engine from SDL's events and clock. PumpEvents empties the event queue, then RunFrame
 * steps the engine by the frames that are due, draws, updates the mixer and presents. While the
 * window is hidden or the host is held, input is dropped and no frame runs. Closing only sets a
 * flag, which the caller reads.
 */
#include "Engine/Host/Host.h"

#include <SDL.h>

#include <random>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

void OpenWebAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    Log::Error(fmt::format("Can't open {}: {}", address, SDL_GetError()));
}

// A frame that has done no more than this by the time it is drawn can decode a sound ahead: one of the
// longer clips took a page slowed as a phone's processor up to 28 ms, which no frame that opens a screen
// has to spare.
constexpr double kSpareFrameSeconds = 0.004;

}  // namespace

// The window and the mixer are declared before the engine, so they exist when they are handed to
// it and the window outlives it.
Host::Host(std::shared_ptr<PreferenceStorage> storage)
    : engine({.seed = std::random_device()(),
              .storage = std::move(storage),
              .audioDevice = mixer,
              .renderer = &window.GetRenderer()}) {
  engine.device.openWebAddress = OpenWebAddress;
  FitScreen();
}

void Host::OpenAhead() {
  mixer->OpenAhead();
  engine.font.OpenAhead();
}

void Host::SetHeld(bool value) {
  if (std::exchange(isHeld, value) != value) ApplyStillness();
}

void Host::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) isClosed = true;
    if (event.type == SDL_WINDOWEVENT) Handle(event.window);
    if (event.type == SDL_RENDER_DEVICE_RESET) window.GetRenderer().Reset();
    // Asked after the event was handled, so the one that hides the window already stops input. The
    // letterbox is made anew because a resize may lie between two events.
    if (!IsStill()) ForwardInput(event, CurrentLetterbox());
  }
}

void Host::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      isHidden = true;
      return ApplyStillness();
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      isHidden = false;
      return ApplyStillness();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.input.CancelAllTouches();
    default:
      return;
  }
}

void Host::ApplyStillness() {
  mixer->SetPaused(IsStill());
  if (!IsStill()) return;
  // The first tick after a pause owes exactly one frame, however long the pause was.
  stepper.Pause();
  engine.input.CancelAllTouches();
}

bool Host::RunFrame(double now) {
  const Uint64 start = SDL_GetPerformanceCounter();
  if (IsStill()) return false;
  FitScreen();
  if (!stepper.Refresh(now)) return false;
  ThrowFailure();
  window.Draw(engine.display.List());
  // Measured before Present, whose wait for the display would count as work: after 3 ms the mixer
  // may decode ahead, after 5 ms not.
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  mixer->Update(seconds < kSpareFrameSeconds);
  window.Present();
  HonourRequests();
  return true;
}

void Host::ThrowFailure() const {
  if (engine.device.failure) throw Error("{}", *engine.device.failure);
}

// Runs before every step, so a resize needs no event of its own.
void Host::FitScreen() {
  engine.Resize(window.PixelSize());
  engine.device.safeInsets = CurrentLetterbox().ToScreen(safeInsets);
}

void Host::HonourRequests() {
  const bool wantsText = engine.input.WantsText();
  if (wantsText && SDL_IsTextInputActive() == SDL_FALSE) SDL_StartTextInput();
  if (!wantsText && SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
  if (engine.device.neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  if (engine.device.backKeyLeavesApp && stepper.WasBackKeyPressed()) isClosed = true;
}

}  // namespace dizerod
