/*
 * Owns the SDL window and its renderer, and can replace both while the Renderer object that others
 * point to stays the same. The constructor and a later reopening share one path, Reopen. A frame
 * is drawn with Draw and shown with Present, apart so that the caller can time the drawing.
 */
#include "Engine/Host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

SDL_Window* Open() {
  // The mouse and the fingers are each followed on their own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking the window manager to switch off compositing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("There is no display: {}", SDL_GetError());

  // A window made without OpenGL is closed and opened again by the renderer, which flickers.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window = SDL_CreateWindow("Dizerod", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, graphics | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) return window;
  }
  throw Error("Can't open a window: {}", SDL_GetError());
}

void Close(SDL_Window* window) {
  SDL_DestroyWindow(window);
  // Matches the SDL_InitSubSystem in Open, as SDL counts these calls.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

Window::Window() : window(nullptr, &Close), sdlRenderer(nullptr, &SDL_DestroyRenderer) {
  Reopen();
}

Vec2 Window::Size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // At least 1, because Letterbox divides by this size.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

Vec2 Window::PixelSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(sdlRenderer.get(), &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::SetIcon(const std::string& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(path.c_str()),
                                                                      &SDL_FreeSurface);
  SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::Draw(const DrawList& list) {
  renderer.Draw(list);
  SDL_RenderFlush(sdlRenderer.get());
}

void Window::Present() {
  SDL_RenderPresent(sdlRenderer.get());
}

void Window::Reopen() {
  renderer.Reset();
  sdlRenderer.reset();
  // The old window must go before Open runs: reset(Open()) alone would make the new one while the
  // old still existed. On the first call these holders are empty and the resets do nothing.
  window.reset();
  window.reset(Open());
  sdlRenderer.reset(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!sdlRenderer) throw Error("Can't draw in the window: {}", SDL_GetError());
  renderer.Use(sdlRenderer.get());
  // Now, and not in the middle of the first fade.
  renderer.MakePrograms();
}

}  // namespace dizerod
