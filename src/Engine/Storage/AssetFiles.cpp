/*
 * Finds and reads the built assets, and keeps track of the packs that come while the game plays.
 * The expected packs are read from "coming.txt" on first use into one shared state, and a shared
 * set remembers the paths that were found. Need notes a pack that was not there in time, and
 * PacksMissedSince reports those noted after a count that the caller took from MissedCount. Want
 * marks a pack as waited for, and WantedProgress averages what KnowProgress reported for the
 * marked packs that are still incomplete.
 */
#include "Engine/Storage/AssetFiles.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "Engine/Core/Error.h"

namespace dizerod::AssetFiles {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

struct Pack {
  std::vector<std::string> files;
  // How many of them, from the first, are there.
  size_t arrived = 0;
  float progress = 0;
  bool isWanted = false;
};

struct Arrivals {
  std::vector<Pack> packs;
  std::map<std::string, size_t, std::less<>> packOf;
  // The pack of each file that was needed before it had arrived.
  std::vector<size_t> missed;
};

// The files that are known to be there. In a page asking the file system is slow enough to show in a
// frame, and the sound asks about its themes in every one.
std::set<std::string, std::less<>>& Present() {
  static std::set<std::string, std::less<>> present;
  return present;
}

Arrivals Expecting(std::vector<Pack> packs) {
  Arrivals arrivals{.packs = std::move(packs)};
  for (size_t pack = 0; pack < arrivals.packs.size(); ++pack) {
    // The first entry stays, so a file listed in two packs belongs to the one with the lower
    // number.
    for (const std::string& file : arrivals.packs[pack].files) arrivals.packOf.emplace(file, pack);
  }
  return arrivals;
}

// Lines of a pack's number and a file's path.
std::vector<Pack> ReadComing() {
  std::vector<Pack> packs;
  if (!Exists("coming.txt")) return packs;
  const std::vector<std::string> words = Words(Read("coming.txt"));
  // Words end at whitespace, so a path must not contain any; a last word without a partner is
  // ignored. "0 a.png 1 b.png 0 c.png" gives pack 0 the files a.png and c.png, in that order, and
  // pack 1 the file b.png.
  for (size_t at = 0; at + 1 < words.size(); at += 2) {
    const size_t pack = std::stoul(words[at]);
    // A number that skips ahead leaves empty packs before it, and an empty pack counts as arrived.
    if (packs.size() <= pack) packs.resize(pack + 1);
    packs[pack].files.push_back(words[at + 1]);
  }
  return packs;
}

Arrivals& State() {
  static Arrivals state = Expecting(ReadComing());
  return state;
}

std::optional<size_t> PackOf(std::string_view relativePath) {
  const auto found = State().packOf.find(relativePath);
  if (found == State().packOf.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::string PathOf(std::string_view relativePath) {
  static const std::string folder = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    // Without a base path the folder is looked for in the working directory.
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
  // Only a success is remembered, so a file still on its way is looked for again at the next call.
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
  return PackOf(relativePath) && !Exists(relativePath);
}

bool HaveAllArrived() {
  for (size_t pack = 0; pack < PackCount(); ++pack) {
    if (!HasArrived(pack)) return false;
  }
  return true;
}

size_t PackCount() {
  return State().packs.size();
}

// Goes on from where the last call stopped. When the first and third of three files exist, it
// stops at 1 and the pack has not arrived. A number that is not a pack's throws.
bool HasArrived(size_t pack) {
  Pack& own = State().packs.at(pack);
  while (own.arrived < own.files.size() && Exists(own.files[own.arrived])) ++own.arrived;
  return own.arrived == own.files.size();
}

void KnowArrived(size_t pack, size_t count) {
  Pack& own = State().packs.at(pack);
  // A count beyond the end of the pack is cut to its size, and one below what is already known
  // changes nothing.
  for (; own.arrived < std::min(count, own.files.size()); ++own.arrived)
    Present().insert(PathOf(own.files[own.arrived]));
}

// What is shown with a file comes in its pack, so a file is missed until all of its pack is there.
void Need(std::string_view relativePath) {
  const std::optional<size_t> pack = PackOf(relativePath);
  if (pack && !HasArrived(*pack)) State().missed.push_back(*pack);
}

std::uint64_t MissedCount() {
  return State().missed.size();
}

std::vector<size_t> PacksMissedSince(std::uint64_t count) {
  const std::vector<size_t>& missed = State().missed;
  // With 2, 0, 2 missed and a count of 1, the result is 0, 2. A count past the end gives nothing.
  // They are sorted because unique drops only equal neighbours.
  std::vector<size_t> packs(
      missed.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(count, missed.size())), missed.end());
  std::sort(packs.begin(), packs.end());
  packs.erase(std::unique(packs.begin(), packs.end()), packs.end());
  return packs;
}

void Want(size_t pack) {
  State().packs.at(pack).isWanted = true;
}

std::vector<size_t> Wanted() {
  std::vector<size_t> wanted;
  for (size_t pack = 0; pack < PackCount(); ++pack) {
    if (State().packs[pack].isWanted && !HasArrived(pack)) wanted.push_back(pack);
  }
  return wanted;
}

void KnowProgress(size_t pack, float progress) {
  State().packs.at(pack).progress = progress;
}

float WantedProgress() {
  const std::vector<size_t> wanted = Wanted();
  if (wanted.empty()) return 1;
  float sum = 0;
  // Two packs at 0.5 and 1 give 0.75. One reported at 1 still counts here until its files are
  // found.
  for (const size_t pack : wanted) sum += std::clamp(State().packs[pack].progress, 0.0f, 1.0f);
  return sum / static_cast<float>(wanted.size());
}

void SetComing(std::vector<std::vector<std::string>> packs) {
  std::vector<Pack> expected;
  for (std::vector<std::string>& files : packs) expected.push_back({.files = std::move(files)});
  // Carried over, so that a count taken from MissedCount before this call still marks the same
  // place in the list.
  std::vector<size_t> missed = std::move(State().missed);
  State() = Expecting(std::move(expected));
  State().missed = std::move(missed);
}

}  // namespace dizerod::AssetFiles
