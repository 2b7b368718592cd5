#include "Engine/Host/RunGame.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// What the player reads in a box, for a copy opened from a menu, where no terminal shows the log.
constexpr char kOpenAlready[] = "O Dizerod já está aberto. Feche-o antes de abri-lo de novo.";
constexpr char kNotStarted[] = "O Dizerod não conseguiu abrir. Tente de novo.";
constexpr char kUnsaved[] = "Não foi possível salvar o seu progresso. Você pode jogar mesmo assim.";

class OpenAlready : public Error {
 public:
  using Error::Error;
};

// The log keeps what the player read, beside the reason.
void Tell(const char* message) {
  Log::Message(fmt::format("Told the player: {}", message));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Dizerod", message, nullptr);
}

// Both editions keep their progress in this file.
std::optional<std::string> SavePath(std::string& problem) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "dizerod"), &SDL_free);
  if (!folder) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  if (access(folder.get(), W_OK) != 0) problem = fmt::format("{}: {}", folder.get(), std::strerror(errno));
  return std::string(folder.get()) + "preferences.json";
}

// A save that this copy could not lock: another copy may be writing it, and would not know of this one.
// It is read, and neither written nor moved.
class UnlockedSave : public PreferenceStorage {
 public:
  UnlockedSave(const std::string& path, std::string reason) : file(path), reason(std::move(reason)) {}

  std::optional<std::string> Read() override { return file.Read(); }
  void Write(const std::string& /*text*/) override { throw Error("it could not be locked: {}", reason); }
  std::string SetAside() override { throw Error("it could not be locked: {}", reason); }

 private:
  FileStorage file;
  std::string reason;
};

// A second copy would write what it has over the progress that the first one makes.
std::optional<FileLock> LockSave(const std::string& path, std::string& problem) {
  try {
    std::optional<FileLock> lock = FileLock::TryTake(path + ".lock");
    if (!lock)
      throw OpenAlready(
          "Dizerod is open already: close it before opening it again, or progress would be lost");
    return lock;
  } catch (const OpenAlready&) {
    throw;
  } catch (const std::exception& error) {
    // The save itself may still be writable, as in a home folder on a network without locks, but a
    // second copy could not be kept out.
    problem = error.what();
    return std::nullopt;
  }
}

std::shared_ptr<PreferenceStorage> StorageOf(const std::optional<std::string>& savePath,
                                             const std::optional<FileLock>& lock,
                                             const std::string& problem) {
  if (!savePath) return std::make_shared<UnavailableStorage>(problem);
  if (!lock) return std::make_shared<UnlockedSave>(*savePath, problem);
  return std::make_shared<FileStorage>(*savePath);
}

void Play(const std::function<void()>& buildStartScene) {
  // Left to adapt, the allocator keeps the memory of every backdrop that was dropped.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  AssetFiles::CheckAll();
  std::string problem;
  const std::optional<std::string> savePath = SavePath(problem);
  const std::optional<FileLock> lock = savePath ? LockSave(*savePath, problem) : std::nullopt;
  if (!problem.empty()) {
    Log::Error(fmt::format("Progress will not be saved: {}", problem));
    Tell(kUnsaved);
  }
  // Left to choose, SDL falls back on a display that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  Host host(StorageOf(savePath, lock, problem));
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
  } catch (const OpenAlready& error) {
    Log::Error(error.what());
    Tell(kOpenAlready);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    Tell(kNotStarted);
    return EXIT_FAILURE;
  }
}

}  // namespace dizerod
