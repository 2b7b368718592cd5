#pragma once

#include <memory>

#include "Engine/Graphics/Renderer.h"

struct SDL_Window;

namespace dizerod {

// A renderer that needs no display, for taking pictures of the game.
class OffscreenWindow {
 public:
  OffscreenWindow(int width, int height);
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;
  ~OffscreenWindow();

  Renderer& GetRenderer() { return *renderer; }

 private:
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace dizerod
