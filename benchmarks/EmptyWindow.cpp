// What the game's start-up time and memory are compared with.

#include <SDL.h>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL), -1, 0);
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
}
