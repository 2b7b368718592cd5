#pragma once

#include <memory>

#include "Engine/Graphics/Renderer.h"

struct SDL_Window;

namespace dizerod {

// The resizable window on the desktop, and the canvas in a page.
class Window {
 public:
  // Fails when there is no display or nothing can draw on it.
  Window();

  Renderer& GetRenderer() { return renderer; }
  // In the units of the mouse, which on a dense display are larger than pixels.
  Vec2 Size() const;
  Vec2 PixelSize() const;

  void SetIcon(const std::string& path);
  // Hands every call to the graphics device now, rather than as the picture is presented, so that the
  // time until then is all that the frame drew.
  void Draw(const DrawList& list);
  // What was drawn since the last call; with vertical sync on the desktop, waits for the display.
  void Present();
  // After a page lost its graphics context, which takes SDL's hold on the canvas with it.
  void Reopen();

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdlRenderer;
  Renderer renderer{nullptr};
};

}  // namespace dizerod
