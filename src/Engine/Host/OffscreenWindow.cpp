/*
 * Draws through SDL's offscreen driver into a hidden window, and throws if video, window or
 * renderer cannot be had.
 */
#include "Engine/Host/OffscreenWindow.h"

#include <SDL.h>

#include "Engine/Core/Error.h"

namespace dizerod {

OffscreenWindow::OffscreenWindow(int width, int height) {
  // Override priority outranks a driver chosen in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (window) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!sdlRenderer) throw Error("Can't draw without a display: {}", SDL_GetError());
  renderer = std::make_unique<Renderer>(sdlRenderer);
}

OffscreenWindow::~OffscreenWindow() {
  // Goes first, since it was built on the SDL renderer destroyed next.
  renderer.reset();
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace dizerod
