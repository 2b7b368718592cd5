#pragma once

#include <string>
#include <string_view>

// The built assets: the folder "assets" beside the executable.
namespace dizerod::AssetFiles {

std::string PathOf(std::string_view relativePath);
bool Exists(std::string_view relativePath);

// Fails with a message that names the file.
std::string Read(std::string_view relativePath);

}  // namespace dizerod::AssetFiles
