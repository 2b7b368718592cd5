#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Surface;

namespace dizerod {

// The pictures that the build makes are PNG files of eight-bit palette indices, which the game decodes
// itself from the whole file in memory: in a page that takes a third of the time that SDL_image's reader
// took, reading through stdio and expanding every pixel to RGBA.
//
// The picture, with the palette's alpha from the file's transparency, or null for a PNG of another kind
// (another depth or colour type, or interlaced). Fails for a file that is not a whole PNG.
std::shared_ptr<SDL_Surface> ReadPaletteFile(std::span<const std::uint8_t> file);

}  // namespace dizerod
