#pragma once

#include <optional>
#include <string>

struct SDL_Texture;

// In a page, the browser decodes pictures itself, off the main thread, and they are uploaded straight into
// a texture, a strip at a time. Elsewhere nothing is decoded here, and the game decodes its pictures as it
// always does.
namespace dizerod::BrowserDecoder {

// Starts decoding the picture file, unless that has begun already. Only an opaque one: the game decodes
// the others itself, whose straight alpha the browser would not keep.
void Start(const std::string& path);
// Decoding was started and its picture was neither uploaded nor forgotten.
bool IsStarted(const std::string& path);
// Decoding was started and has not ended yet, either way.
bool IsDecoding(const std::string& path);
// Decoding has ended, either way, and the picture was neither uploaded whole nor forgotten.
bool IsDecoded(const std::string& path);
// Some of its strips are in a texture and some are not.
bool IsComingIn(const std::string& path);
// Copies the strip of the decoded picture that begins `rowsIn` rows down into the texture, the picture's
// top left corner at (x, y), and lets the picture go once its last strip is in. The rows of it in after
// that, or nothing when there is no decoded picture of that file.
std::optional<int> Upload(const std::string& path, SDL_Texture* texture, int x, int y, int rowsIn);
// A picture that nothing drew.
void Forget(const std::string& path);

}  // namespace dizerod::BrowserDecoder
