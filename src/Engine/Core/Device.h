#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

namespace dizerod {

// The game runs in a page, where the browser can do some of its work off the main thread.
#ifdef __EMSCRIPTEN__
inline constexpr bool kIsInPage = true;
#else
inline constexpr bool kIsInPage = false;
#endif

inline constexpr Vec2 kReferenceResolution{1920, 1080};
inline constexpr float kMinScreenHeight = 864;

// What the game knows and asks of the machine it runs on. The host fills in the first group and
// honours the second.
class Device : public Service<Device> {
 public:
  // In logical pixels: always 1920 wide, and 864 to 1080 high.
  Vec2 screenSize = kReferenceResolution;
  // How far notches and rounded corners reach in from each edge, in logical pixels.
  Insets safeInsets;
  // Real pixels per logical pixel.
  float pixelDensity = 1;
  std::function<void(const std::string& address)> openWebAddress = [](const std::string&) {};

  int targetFrameRate = 60;
  bool neverSleep = false;
  bool multiTouch = true;
  bool backKeyLeavesApp = false;
  // Why the game cannot go on, once it cannot. The host ends with this message, as with a failed start.
  std::optional<std::string> failure;

  // Measured from the screen's lower-left corner.
  Rect SafeArea() const {
    return {{safeInsets.left, safeInsets.bottom}, screenSize - Vec2{safeInsets.right, safeInsets.top}};
  }
};

}  // namespace dizerod
