/*
 * Converts between UTF-8 and code points, and upper-cases by way of both.
 */
#include "Engine/Core/Utf8.h"

#include <bit>

namespace dizerod {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the sequence's length: none for ASCII, one for a stray
    // continuation byte, which becomes U+FFFD.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that is no continuation, so that it is read next as a lead.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      code = code << 6 | (text[i++] & 0x3F);
    }
    const bool isWellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += isWellFormed ? code : U'\uFFFD';
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The low byte holds the lead's marker: for é, 0xFF80 >> 1 ends in 0xC0, giving 0xC3 0xA9.
    const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
    encoded += static_cast<char>(marker | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return encoded;
}

std::string ToUpper(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) {
    // ÷ sits among the letters but is none; ß and ÿ lie outside the range and stay as they are.
    const bool isAccented = letter >= U'à' && letter <= U'þ' && letter != U'÷';
    if (isAccented || (letter >= U'a' && letter <= U'z')) letter -= U'a' - U'A';
  }
  return EncodeUtf8(letters);
}

}  // namespace dizerod
