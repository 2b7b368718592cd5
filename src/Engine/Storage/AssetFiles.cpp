#include "Engine/Storage/AssetFiles.h"

#include <SDL.h>
#include <unistd.h>

#include <iterator>
#include <memory>
#include <sstream>

#include "Engine/Core/Error.h"

namespace dizerod::AssetFiles {

std::string PathOf(std::string_view relativePath) {
  static const std::string folder = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return std::string(base ? base.get() : "") + "assets/";
  }();
  return folder + std::string(relativePath);
}

bool Exists(std::string_view relativePath) {
  return access(PathOf(relativePath).c_str(), R_OK) == 0;
}

std::string Read(std::string_view relativePath) {
  const std::string path = PathOf(relativePath);
  size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(path.c_str(), &size), &SDL_free);
  if (!data) throw Error("Missing asset {}", path);
  return {static_cast<const char*>(data.get()), size};
}

std::vector<std::string> List() {
  std::istringstream list(Read("files.txt"));
  return {std::istream_iterator<std::string>(list), {}};
}

void CheckAll() {
  for (const std::string& file : List()) {
    if (!Exists(file)) throw Error("Missing asset {}", PathOf(file));
  }
}

}  // namespace dizerod::AssetFiles
