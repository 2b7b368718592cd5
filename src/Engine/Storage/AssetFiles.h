#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The built assets: the folder "assets" beside the executable.
//
// On the web, what the first screen does not need comes while it plays: the page writes those files
// into the folder one by one, in the order of "coming.txt", which lists them. Elsewhere that list is
// empty and every file is there from the start.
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
// How many of the files still coming the page has written, which it does in their order: those are known
// to be there without asking the file system, which a slowed page asked for each in one frame.
void KnowArrived(size_t count);
// Notes that something is about to read the file: what is built with it is built again once every
// file has arrived, when it has not (see Catalog::InstantiateAsync).
void Need(std::string_view relativePath);
// How many times a file was needed before it had arrived.
std::uint64_t MissedCount();

// What "coming.txt" would list: for tests.
void SetComing(std::vector<std::string> relativePaths);

}  // namespace dizerod::AssetFiles
