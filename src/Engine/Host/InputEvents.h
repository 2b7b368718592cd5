#pragma once

#include "Engine/Core/Math.h"

union SDL_Event;

namespace dizerod {

// Where the logical screen lies in a window: in the middle, as large as fits.
class Letterbox {
 public:
  Letterbox(Vec2 windowSize, Vec2 screenSize);

  Vec2 WindowSize() const { return windowSize; }
  // From a point measured from the window's top-left corner.
  Vec2 ToScreen(Vec2 point) const { return (point - windowSize / 2.0f) * Vec2{scale, -scale}; }
  // What is left of the window's insets once the bars have taken their share.
  Insets ToScreen(const Insets& insets) const;

 private:
  Vec2 windowSize;
  float scale;
  Vec2 bars;
};

// Hands an event of a finger, the mouse or the keyboard to the engine's Input; ignores any other.
void ForwardInput(const SDL_Event& event, const Letterbox& letterbox);

}  // namespace dizerod
