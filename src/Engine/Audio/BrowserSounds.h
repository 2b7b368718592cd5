#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// In a page, the browser decodes the short sounds itself, off the main thread: the game's own decoder took
// a page slowed as a phone's processor 17 to 62 ms for each, in one frame. Elsewhere nothing is decoded
// here, and the game decodes its sounds as it always does.
namespace dizerod::BrowserSounds {

// Starts decoding the sound file at `rate` frames a second, unless that has begun already.
void Start(const std::string& path, int rate);
// Decoding was started and has not ended yet, either way.
bool IsDecoding(const std::string& path);
// The decoded sound, interleaved 16-bit stereo, once decoding has ended; nothing if it failed or was
// never started. Either way the browser lets the sound go.
std::optional<std::vector<std::int16_t>> Take(const std::string& path);

}  // namespace dizerod::BrowserSounds
