/*
 * Checks ReadPaletteFile against PNG files made in memory and against the pictures among the
 * assets. FileOf assembles a small file chunk by chunk through AddChunk, and RedAndAlpha turns the
 * picture that was read back into plain numbers. The test on the real pictures takes SDL_image as
 * its reference and passes both readings through AsRgba, so that only size, colour and
 * transparency are compared.
 */
#include "Engine/Graphics/PaletteFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Appends one PNG chunk: the length of the data alone in four bytes with the highest first, then
// type, data and checksum. The 13 bytes of a header give the length 0, 0, 0, 13.
void AddChunk(Bytes& file, std::string_view type, const Bytes& data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  file.insert(file.end(), {static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                           static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
  // PNG's checksum covers the type and the data but not the length, so those two are joined before
  // it is computed.
  Bytes checked(type.begin(), type.end());
  checked.insert(checked.end(), data.begin(), data.end());
  file.insert(file.end(), checked.begin(), checked.end());
  const std::uint32_t crc = libdeflate_crc32(0, checked.data(), checked.size());
  file.insert(file.end(), {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                           static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)});
}

// A PNG file of 3 x 2 pixels, whose rows are given with their filter bytes, in two chunks of data.
Bytes FileOf(const Bytes& rows, std::uint8_t colourType = 3) {
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Width 3 and height 2 in four bytes each, then 8 bits per pixel, the colour type (3 means
  // indices into a palette) and zeros for compression, filter method and interlacing.
  AddChunk(file, "IHDR", {0, 0, 0, 3, 0, 0, 0, 2, 8, colourType, 0, 0, 0});
  Bytes palette;
  // Red equals the index, so a test can read the index back from the colour. The largest index in
  // the tests is 40, inside these 50 entries.
  for (int i = 0; i < 50; ++i) palette.insert(palette.end(), {static_cast<std::uint8_t>(i), 7, 9});
  AddChunk(file, "PLTE", palette);
  // Alpha for the first two entries only. PNG takes the entries without a value as opaque, hence
  // the 255 expected from index 2 on.
  AddChunk(file, "tRNS", {0, 128});
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(9), &libdeflate_free_compressor);
  // Room for the worst case, cut down to the size that the compressor returns.
  Bytes compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  compressed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(),
                                             compressed.size()));
  // One zlib stream is split in the middle, so neither chunk can be decompressed alone and the
  // reader has to join them.
  const auto half = compressed.begin() + static_cast<ptrdiff_t>(compressed.size() / 2);
  AddChunk(file, "IDAT", {compressed.begin(), half});
  AddChunk(file, "IDAT", {half, compressed.end()});
  AddChunk(file, "IEND", {});
  return file;
}

// Red and alpha of each pixel: the palette above gives an index as its red.
std::vector<std::pair<int, int>> RedAndAlpha(const SDL_Surface& picture) {
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < picture.h; ++y) {
    for (int x = 0; x < picture.w; ++x) {
      // Rows may be padded, so a row starts at y * pitch and not at y * w.
      const SDL_Color colour =
          picture.format->palette
              ->colors[static_cast<const std::uint8_t*>(picture.pixels)[y * picture.pitch + x]];
      pixels.emplace_back(colour.r, colour.a);
    }
  }
  return pixels;
}

// Changes the given picture in place and leaves it to its owner; the caller owns the converted
// copy. Null gives null, which the caller's assertion then reports by name.
Surface AsRgba(SDL_Surface* picture) {
  if (!picture) return {nullptr, &SDL_FreeSurface};
  // SDL_GetColorKey returns 0 only when a key is set. The key is used as a palette index: its
  // entry becomes transparent and the key is dropped, so both ways of marking a clear colour end
  // up as alpha. A picture with a key must therefore have a palette.
  if (Uint32 key = 0; SDL_GetColorKey(picture, &key) == 0) {
    picture->format->palette->colors[key].a = 0;
    SDL_SetColorKey(picture, SDL_FALSE, 0);
  }
  return {SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

// Rows of 10 20 30 over 15 5 40, the second one stored as the difference from each prediction.
TEST(PaletteFileTest, EachFilterOfARowIsUndone) {
  // Differences wrap at 256. For the middle pixel 5, filter 1 predicts the left 15 (-10 is 246),
  // filter 2 the upper 20 (-15 is 241) and filter 3 their average rounded down, 17 (-12 is 244).
  // Filter 4 picks whichever of left, upper and upper left is nearest to left + upper - upper
  // left: 20 for the middle pixel, but the upper left 20 for the last, so 40 is stored as 20.
  const std::vector<std::pair<std::uint8_t, Bytes>> secondRows{
      {0, {15, 5, 40}}, {1, {15, 246, 35}}, {2, {5, 241, 10}}, {3, {10, 244, 23}}, {4, {5, 241, 20}},
  };
  for (const auto& [filter, row] : secondRows) {
    Bytes rows{0, 10, 20, 30, filter};
    rows.insert(rows.end(), row.begin(), row.end());
    const std::shared_ptr<SDL_Surface> picture = ReadPaletteFile(FileOf(rows));
    ASSERT_TRUE(picture) << "filter " << int{filter};
    EXPECT_THAT(RedAndAlpha(*picture),
                testing::ElementsAre(testing::Pair(10, 255), testing::Pair(20, 255), testing::Pair(30, 255),
                                     testing::Pair(15, 255), testing::Pair(5, 255), testing::Pair(40, 255)))
        << "filter " << int{filter};
  }
  const std::shared_ptr<SDL_Surface> clear = ReadPaletteFile(FileOf({0, 0, 1, 2, 0, 0, 1, 2}));
  EXPECT_THAT(RedAndAlpha(*clear),
              testing::ElementsAre(testing::Pair(0, 0), testing::Pair(1, 128), testing::Pair(2, 255),
                                   testing::Pair(0, 0), testing::Pair(1, 128), testing::Pair(2, 255)));
}

// A file of another kind is left to SDL_image; a damaged one is refused, and never read past its end.
TEST(PaletteFileTest, ADamagedFileFailsAndAnotherKindIsLeftAlone) {
  const Bytes whole = FileOf({0, 10, 20, 30, 0, 15, 5, 40});
  // Colour type 0 is greyscale: the answer is null, not an error.
  EXPECT_FALSE(ReadPaletteFile(FileOf({0, 10, 20, 30, 0, 15, 5, 40}, 0)));

  // The cuts leave 5 of the 8 signature bytes, then 4 of the 13 header bytes, then a last data
  // chunk without its end. PNG knows the filters 0 to 4 only, and one row gives 4 bytes where the
  // header calls for 8.
  const std::vector<std::pair<std::string, Bytes>> damaged{
      {"cut in its signature", {whole.begin(), whole.begin() + 5}},
      {"cut in its header", {whole.begin(), whole.begin() + 20}},
      {"cut in its pixels", {whole.begin(), whole.end() - 20}},
      {"with a row of an unknown filter", FileOf({0, 10, 20, 30, 5, 15, 5, 40})},
      {"with a row too few", FileOf({0, 10, 20, 30})},
  };
  for (const auto& [what, file] : damaged) EXPECT_THROW(ReadPaletteFile(file), Error) << what;
}

// Every picture that the build made, against SDL_image's own reading of it.
TEST(PaletteFileTest, ThePicturesOfTheBuildHaveTheColoursThatSdlImageReads) {
  std::istringstream index(AssetFiles::Read("art/index.txt"));
  int count = 0;
  for (std::string line; std::getline(index, line); ++count) {
    const std::string name = line.substr(0, line.find(' '));
    const std::string file = AssetFiles::Read(fmt::format("art/{}.png", name));
    const std::shared_ptr<SDL_Surface> picture =
        ReadPaletteFile({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    ASSERT_TRUE(picture) << name;
    const Surface loaded(IMG_Load(AssetFiles::PathOf(fmt::format("art/{}.png", name)).c_str()),
                         &SDL_FreeSurface);
    const Surface expected = AsRgba(loaded.get());
    const Surface read = AsRgba(picture.get());
    ASSERT_TRUE(expected && read) << name;
    ASSERT_EQ(read->w, expected->w) << name;
    ASSERT_EQ(read->h, expected->h) << name;
    for (int y = 0; y < read->h; ++y) {
      // Compared row by row over width * 4 bytes, because the two surfaces may differ in pitch and
      // padding has no defined content.
      ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(read->pixels) + y * read->pitch,
                            static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch,
                            static_cast<size_t>(read->w) * 4),
                0)
          << name << ", row " << y;
    }
  }
  // Without a lower bound, an empty index would pass with nothing compared.
  EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace dizerod
