#include "Engine/Host/RunGame.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "Engine/Core/Error.h"
#include "Engine/Host/Host.h"
#include "Engine/Storage/AssetFiles.h"
#include "Engine/Storage/FileLock.h"
#include "Engine/Storage/FileStorage.h"

namespace dizerod {
namespace {

using Seconds = std::chrono::duration<double>;

double Now() {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Both editions keep their progress in this file.
std::optional<std::string> SavePath() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "dizerod"), &SDL_free);
  if (folder) return std::string(folder.get()) + "preferences.json";
  Log::Error(fmt::format("Progress will not be saved: {}", SDL_GetError()));
  return std::nullopt;
}

// A second copy would write what it has over the progress that the first one makes.
FileLock LockSave(const std::string& path) {
  std::optional<FileLock> lock = FileLock::TryTake(path + ".lock");
  if (!lock)
    throw Error("Dizerod is open already: close it before opening it again, or progress would be lost");
  return std::move(*lock);
}

std::shared_ptr<PreferenceStorage> OpenStorage(const std::optional<std::string>& path) {
  if (path) return std::make_shared<FileStorage>(*path);
  return std::make_shared<MemoryStorage>();
}

void Play(const std::function<void()>& buildStartScene) {
  // Left to adapt, the allocator keeps the memory of every backdrop that was dropped.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  AssetFiles::CheckAll();
  const std::optional<std::string> savePath = SavePath();
  const std::optional<FileLock> lock = savePath ? std::optional(LockSave(*savePath)) : std::nullopt;
  // Left to choose, SDL falls back on a display that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  Host host(OpenStorage(savePath));
  host.GetWindow().SetIcon(AssetFiles::PathOf("art/icon/app.png"));
  buildStartScene();

  for (host.PumpEvents(); !host.IsClosed(); host.PumpEvents()) {
    if (host.IsStill()) {
      SDL_WaitEvent(nullptr);
    } else if (!host.RunFrame(Now())) {
      std::this_thread::sleep_for(Seconds(host.NextFrameTime() - Now()));
    }
  }
}

}  // namespace

int RunGame(const std::function<void()>& buildStartScene) {
  try {
    Play(buildStartScene);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace dizerod
