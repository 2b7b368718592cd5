#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Surface;

namespace dizerod {

// The pictures that the build makes are PNG files of eight-bit palette indices, which the game decodes
// itself from the whole file in memory, rather than through SDL_image's reader, which reads through stdio
// and expands every pixel to RGBA: in a page slowed four times, the inventory's first paint fell from 40 ms
// to 30 so.
//
// The picture, with the palette's alpha from the file's transparency, or null for a PNG of another kind
// (another depth or colour type, or interlaced). Fails for a file that is not a whole PNG.
std::shared_ptr<SDL_Surface> ReadPaletteFile(std::span<const std::uint8_t> file);

}  // namespace dizerod
