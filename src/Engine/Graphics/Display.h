#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Core/Service.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Tasks/Task.h"

namespace dizerod {

class Renderer;

// What was last drawn, and pictures of it.
class Display : public Service<Display> {
 public:
  // Without a renderer, frames are still composed and captures are blank.
  explicit Display(Renderer* renderer) : renderer(renderer) {}

  // At the beginning of each frame.
  void BeginFrame() { refresh += std::exchange(wasShown, false) ? 1 : 0; }
  // Lays the scene out and, for a frame that is shown, builds its draw list.
  void Compose(Node& root, bool isShown = true);
  const DrawList& List() const { return canvas.List(); }
  // The last frame shown had nothing of the game's own in it, only the window's colour: the first screens
  // are still being built, and nothing on the screen can stutter.
  bool IsBlank() const { return canvas.List().batches.empty(); }
  // The last frame shown had some of the game in sight: neither blank nor all behind a cover, such as the
  // curtain of a screen that is set up under it.
  bool ShowsTheGame() const { return !IsBlank() && !canvas.IsCovered(); }
  // The refresh of the display that shows this frame, counted from 1; several frames can share one. Work
  // that is spread over frames counts refreshes, so that a display that shows one frame in two does not
  // get twice as much of it in each.
  std::uint64_t Refresh() const { return refresh; }
  bool IsDrawn() const { return renderer != nullptr; }

  // At the end of a frame, that frame.
  Sprite CaptureScreen();
  Sprite Blur(const Sprite& capture);

 private:
  Renderer* renderer;
  Canvas canvas;
  std::uint64_t refresh = 0;
  bool wasShown = true;
  // Of the frame that was last composed, whose draw list is built only if it is shown or captured.
  Node* scene = nullptr;
  bool isListCurrent = false;
};

// Ends at the beginning of the first frame of the next refresh of the display.
Task<> NextRefresh(CancellationToken token);

}  // namespace dizerod
