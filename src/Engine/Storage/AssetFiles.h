#pragma once

#include <string>
#include <string_view>
#include <vector>

// The built assets: the folder "assets" beside the executable.
namespace dizerod::AssetFiles {

std::string PathOf(std::string_view relativePath);
bool Exists(std::string_view relativePath);

// Fails with a message that names the file.
std::string Read(std::string_view relativePath);

// The relative path of every file that the build put there.
std::vector<std::string> List();
// Fails for the first of them that is gone, rather than when a stage comes to need it.
void CheckAll();

}  // namespace dizerod::AssetFiles
