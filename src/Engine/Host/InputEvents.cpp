/*
 * Turns SDL events into calls on the current Input. Fingers and the left mouse button both become
 * touches, and the letterbox takes their points from window units to screen units, measured from
 * the middle with y upwards. Typed text and keys go to Input directly.
 */
#include "Engine/Host/InputEvents.h"

#include <SDL.h>

#include "Engine/Input/Input.h"

namespace dizerod {
namespace {

constexpr int kMouseFinger = -2;

// SDL gives a finger's place as a fraction of the window, so it is multiplied by the window's size
// first.
void ForwardFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, const Letterbox& letterbox) {
  Input::Current().Touch(phase, static_cast<int>(finger.fingerId),
                         letterbox.ToScreen(Vec2{finger.x, finger.y} * letterbox.WindowSize()));
}

void ForwardMouse(TouchPhase phase, Vec2 point, const Letterbox& letterbox) {
  Input::Current().Touch(phase, kMouseFinger, letterbox.ToScreen(point));
}

void ForwardKeyDown(const SDL_KeyboardEvent& key) {
  Input& input = Input::Current();
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_BACKSPACE) input.Type({&Input::kBackspace, 1});
  // Backspace comes before this, so holding it goes on deleting; the keys below count once per
  // press.
  if (key.repeat) return;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.Type({&Input::kEnter, 1});
  if (code == SDLK_ESCAPE) input.PressBackKey();
  if (code == SDLK_SPACE && !input.WantsText()) input.HoldActionKey(true);
}

}  // namespace

// The larger ratio lets the whole screen fit: a screen of 800x800 in a window of 1000x500 gives
// max(0.8, 1.6) = 1.6, and bars of (1600 - 800) / 2 = 400 at each side.
Letterbox::Letterbox(Vec2 windowSize, Vec2 screenSize)
    : windowSize(windowSize),
      scale(std::max(screenSize.x / windowSize.x, screenSize.y / windowSize.y)),
      bars((windowSize * scale - screenSize) / 2.0f) {}

Insets Letterbox::ToScreen(const Insets& insets) const {
  const auto beyond = [this](float inset, float bar) { return std::max(inset * scale - bar, 0.0f); };
  return {beyond(insets.left, bars.x), beyond(insets.top, bars.y), beyond(insets.right, bars.x),
          beyond(insets.bottom, bars.y)};
}

void ForwardInput(const SDL_Event& event, const Letterbox& letterbox) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return ForwardFinger(TouchPhase::Down, event.tfinger, letterbox);
    case SDL_FINGERMOTION:
      return ForwardFinger(TouchPhase::Move, event.tfinger, letterbox);
    case SDL_FINGERUP:
      return ForwardFinger(TouchPhase::Up, event.tfinger, letterbox);
    case SDL_MOUSEMOTION:
      return ForwardMouse(TouchPhase::Move, {event.motion.x, event.motion.y}, letterbox);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return ForwardMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up,
                          {event.button.x, event.button.y}, letterbox);
    case SDL_KEYDOWN:
      return ForwardKeyDown(event.key);
    case SDL_KEYUP:
      // Released even while text is wanted, or a key held since before would stay down.
      if (event.key.keysym.sym == SDLK_SPACE) Input::Current().HoldActionKey(false);
      return;
    case SDL_TEXTINPUT:
      return Input::Current().Type(event.text.text);
    default:
      return;
  }
}

}  // namespace dizerod
