/*
 * Decodes a PNG of eight-bit palette indices into an SDL surface that keeps both the indices and
 * their palette. ReadPaletteFile walks the chunks in file order, gathering the size, the colours
 * and the compressed spans, and inflates only after the end chunk. Unfilter then restores the rows
 * in place from top to bottom, as a row may be predicted from the finished one above it. All calls
 * share one libdeflate decompressor, which must not serve two threads at once.
 */
#include "Engine/Graphics/PaletteFile.h"

#include <SDL.h>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kPaletteColours = 3;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

// Each row of indices is stored as its difference from a prediction, which the byte before it names.
void Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, size_t width) {
  // The row holds differences that turn into indices from left to right, so row[x - 1] is already
  // restored when it is read. Sums wrap modulo 256, as the format expects.
  switch (filter) {
    case 0:
      return;
    case 1:
      for (size_t x = 1; x < width; ++x) row[x] = static_cast<std::uint8_t>(row[x] + row[x - 1]);
      return;
    case 2:
      for (size_t x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>(row[x] + above[x]);
      return;
    case 3:
      for (size_t x = 0; x < width; ++x) {
        const int left = x > 0 ? row[x - 1] : 0;
        // Averaged as int, so that the sum can't wrap: left 200 and above 101 give 150.
        row[x] = static_cast<std::uint8_t>(row[x] + ((left + above[x]) >> 1));
      }
      return;
    case 4:
      for (size_t x = 0; x < width; ++x) {
        const int left = x > 0 ? row[x - 1] : 0;
        const int corner = x > 0 ? above[x - 1] : 0;
        const int up = above[x];
        // The neighbour nearest to this guess is the prediction, ties going to left, then up. With
        // left 10, up 20 and corner 12 the guess is 18, at distances 8, 2 and 6, so 20 is added.
        const int guess = left + up - corner;
        const int toLeft = std::abs(guess - left);
        const int toUp = std::abs(guess - up);
        const int toCorner = std::abs(guess - corner);
        const int nearest = toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
        row[x] = static_cast<std::uint8_t>(row[x] + nearest);
      }
      return;
    default:
      throw Error("A picture's row has the unknown filter {}", filter);
  }
}

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

libdeflate_decompressor& Decompressor() {
  // Set once, on the first call: after a failed allocation it stays null, and later calls throw
  // too.
  static const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) throw Error("Out of memory for decoding pictures");
  return *decompressor;
}

}  // namespace

std::shared_ptr<SDL_Surface> ReadPaletteFile(std::span<const std::uint8_t> file) {
  if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    throw Error("A picture is not a PNG file");

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::array<SDL_Color, 256> colours;
  // Indices beyond the file's palette show as opaque black.
  colours.fill({0, 0, 0, 0xFF});
  std::vector<std::span<const std::uint8_t>> chunks;
  bool hasEnded = false;
  for (size_t at = kSignature.size(); !hasEnded;) {
    // Besides its data, a chunk takes twelve bytes for length, type and checksum. This test comes
    // first so that the subtraction in the next one can't wrap. A header with 13 bytes of data at
    // 8 moves `at` to 33.
    if (file.size() - at < 12) throw Error("A picture's file is cut short");
    const std::uint32_t length = BigEndian(&file[at]);
    if (length > file.size() - at - 12) throw Error("A picture's file is cut short");
    const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::span<const std::uint8_t> data = file.subspan(at + 8, length);
    at += 12 + size_t{length};
    if (type == "IHDR") {
      if (length < 13) throw Error("A picture's header is cut short");
      width = BigEndian(&data[0]);
      height = BigEndian(&data[4]);
      // Eight bits of palette index a pixel, in rows one after another.
      if (data[8] != 8 || data[9] != kPaletteColours || data[12] != 0) return nullptr;
      // At most 16384 a side, the rows below need about 268 million bytes, which a 32-bit size_t
      // still holds.
      if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000)
        throw Error("A picture of {} x {} pixels", width, height);
    } else if (type == "PLTE") {
      for (size_t i = 0; i < std::min<size_t>(length / 3, colours.size()); ++i)
        colours[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2], 0xFF};
    } else if (type == "tRNS") {
      // A short list leaves the remaining colours opaque. PLTE resets alpha to 0xFF, so this
      // relies on PNG's order, in which PLTE comes first.
      for (size_t i = 0; i < std::min<size_t>(length, colours.size()); ++i) colours[i].a = data[i];
    } else if (type == "IDAT") {
      chunks.push_back(data);
    } else if (type == "IEND") {
      hasEnded = true;
    }
  }
  if (width == 0) throw Error("A picture has no header");
  // Most files hold their indices in one chunk, which is then inflated where it lies.
  std::vector<std::uint8_t> joined;
  if (chunks.size() > 1) {
    for (const auto& chunk : chunks) joined.insert(joined.end(), chunk.begin(), chunk.end());
  }
  // Refers to the file or to `joined`, so neither may change before inflating. Without any IDAT it
  // is empty, and inflating fails.
  const std::span<const std::uint8_t> compressed =
      chunks.size() == 1 ? chunks.front() : std::span<const std::uint8_t>(joined);

  // Each row comes after the byte that names its filter.
  const size_t stride = size_t{width} + 1;
  std::vector<std::uint8_t> rows(stride * height);
  size_t inflated = 0;
  // Success alone is not enough: given a place for the size, libdeflate also succeeds when the
  // data fills only part of the buffer.
  if (libdeflate_zlib_decompress(&Decompressor(), compressed.data(), compressed.size(), rows.data(),
                                 rows.size(), &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != rows.size()) {
    throw Error("A picture's pixels are damaged");
  }

  std::shared_ptr<SDL_Surface> picture(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 8,
                                     SDL_PIXELFORMAT_INDEX8),
      &SDL_FreeSurface);
  if (!picture || SDL_SetPaletteColors(picture->format->palette, colours.data(), 0,
                                       static_cast<int>(colours.size())) != 0)
    throw Error("Can't make a picture of {} x {}: {}", width, height, SDL_GetError());
  // The first row is predicted from a row of zeros.
  const std::vector<std::uint8_t> none(width);
  const std::uint8_t* above = none.data();
  for (size_t y = 0; y < height; ++y) {
    std::uint8_t* row = &rows[y * stride + 1];
    Unfilter(rows[y * stride], row, above, width);
    // SDL may pad its rows, as from 5 bytes to 8, so they are copied one by one.
    std::memcpy(static_cast<std::uint8_t*>(picture->pixels) + y * static_cast<size_t>(picture->pitch), row,
                width);
    above = row;
  }
  return picture;
}

}  // namespace dizerod
