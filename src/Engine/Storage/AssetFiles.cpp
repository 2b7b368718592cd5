#include "Engine/Storage/AssetFiles.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "Engine/Core/Error.h"

namespace dizerod::AssetFiles {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

struct Arrivals {
  std::vector<std::string> coming;
  // How many of them, from the first, are there.
  size_t arrived = 0;
  std::uint64_t missed = 0;
};

// The files that are known to be there. In a page asking the file system is slow enough to show in a
// frame, and the sound asks about its themes in every one.
std::set<std::string, std::less<>>& Present() {
  static std::set<std::string, std::less<>> present;
  return present;
}

Arrivals& State() {
  static Arrivals state{.coming =
                            Exists("coming.txt") ? Words(Read("coming.txt")) : std::vector<std::string>{}};
  return state;
}

}  // namespace

std::string PathOf(std::string_view relativePath) {
  static const std::string folder = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return std::string(base ? base.get() : "") + "assets/";
  }();
  return folder + std::string(relativePath);
}

bool Exists(std::string_view relativePath) {
  return ExistsAtPath(PathOf(relativePath));
}

// A file that has come stays.
bool ExistsAtPath(const std::string& path) {
  if (Present().contains(path)) return true;
  if (access(path.c_str(), R_OK) != 0) return false;
  Present().insert(path);
  return true;
}

std::string Read(std::string_view relativePath) {
  const std::string path = PathOf(relativePath);
  size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(path.c_str(), &size), &SDL_free);
  if (!data) throw Error("Missing asset {}", path);
  return {static_cast<const char*>(data.get()), size};
}

std::vector<std::string> List() {
  return Words(Read("files.txt"));
}

void CheckAll() {
  for (const std::string& file : List()) {
    if (!Exists(file) && !IsComing(file)) throw Error("Missing asset {}", PathOf(file));
  }
}

bool IsComing(std::string_view relativePath) {
  const std::vector<std::string>& coming = State().coming;
  return std::find(coming.begin(), coming.end(), relativePath) != coming.end() && !Exists(relativePath);
}

bool HaveAllArrived() {
  Arrivals& state = State();
  while (state.arrived < state.coming.size() && Exists(state.coming[state.arrived])) ++state.arrived;
  return state.arrived == state.coming.size();
}

void KnowArrived(size_t count) {
  Arrivals& state = State();
  for (; state.arrived < std::min(count, state.coming.size()); ++state.arrived)
    Present().insert(PathOf(state.coming[state.arrived]));
}

// The file first, as a file that is there is known without asking the file system again, while the first
// of those still coming is asked about each time: a slowed page spent 19 ms of the map's building on it.
void Need(std::string_view relativePath) {
  if (!Exists(relativePath) && !HaveAllArrived()) ++State().missed;
}

std::uint64_t MissedCount() {
  return State().missed;
}

void SetComing(std::vector<std::string> relativePaths) {
  State() = {.coming = std::move(relativePaths), .missed = State().missed};
}

}  // namespace dizerod::AssetFiles
