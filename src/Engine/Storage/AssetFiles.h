#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The built assets: the folder "assets" beside the executable.
//
// On the web, what the first screen does not need comes while it plays, in packs: the page writes the
// files of each pack into the folder one by one, in the order of "coming.txt", which lists them with the
// number of their pack. It brings the packs in turn, and one that something waits for at once. Elsewhere
// that list is empty and every file is there from the start.
namespace dizerod::AssetFiles {

std::string PathOf(std::string_view relativePath);
bool Exists(std::string_view relativePath);
// The same of a path that PathOf gave.
bool ExistsAtPath(const std::string& path);

// Fails with a message that names the file.
std::string Read(std::string_view relativePath);

// The relative path of every file that the build put there.
std::vector<std::string> List();
// Fails for the first of them that is gone and not coming, rather than when a stage comes to need it.
void CheckAll();

bool IsComing(std::string_view relativePath);
bool HaveAllArrived();
size_t PackCount();
bool HasArrived(size_t pack);
// How many of the files of a pack the page has written, which it does in their order: those are known
// to be there without asking the file system, which a slowed page asked for each in one frame.
void KnowArrived(size_t pack, size_t count);
// Notes that something is about to read the file: what is built with it is built again once its pack
// has arrived, when it has not (see Catalog::InstantiateAsync).
void Need(std::string_view relativePath);
// How many times a file was needed before it had arrived.
std::uint64_t MissedCount();
// The packs of the files needed before they had arrived, from the `count`th of those times on.
std::vector<size_t> PacksMissedSince(std::uint64_t count);

// Something waits for the pack: the page brings it at once, and the game shows the wait.
void Want(size_t pack);
// The packs that something waits for and that have not all arrived.
std::vector<size_t> Wanted();
// How much of the pack the page has, from 0 to 1.
void KnowProgress(size_t pack, float progress);
// How much of what is waited for is in, from 0 to 1; 1 when nothing is.
float WantedProgress();

// What "coming.txt" would list, pack by pack: for tests.
void SetComing(std::vector<std::vector<std::string>> packs);

}  // namespace dizerod::AssetFiles
