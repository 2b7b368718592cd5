// Preloaded into a program, prints the milliseconds from its start to each frame that it shows.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

static const auto kStart = std::chrono::steady_clock::now();

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  std::printf("%.1f\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStart).count());
  std::fflush(stdout);
}
