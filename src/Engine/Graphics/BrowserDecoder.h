#pragma once

#include <string>

struct SDL_Texture;

// In a page, the browser decodes pictures itself, off the main thread, and uploads them straight into a
// texture. Elsewhere nothing is decoded here, and the game decodes its pictures as it always does.
namespace dizerod::BrowserDecoder {

#ifdef __EMSCRIPTEN__
constexpr bool kIsAvailable = true;
#else
constexpr bool kIsAvailable = false;
#endif

// Starts decoding the picture file, unless that has begun already.
void Start(const std::string& path, bool isOpaque);
// Decoding was started and its picture was neither uploaded nor forgotten.
bool IsStarted(const std::string& path);
// Decoding was started and has not ended yet, either way.
bool IsDecoding(const std::string& path);
// Copies the decoded picture into the texture, its top left corner at (x, y), and lets it go. False
// when there is no decoded picture of that file.
bool Upload(const std::string& path, SDL_Texture* texture, int x, int y);
// A picture that nothing drew.
void Forget(const std::string& path);

}  // namespace dizerod::BrowserDecoder
