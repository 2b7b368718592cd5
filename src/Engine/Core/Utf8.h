#pragma once

#include <string>
#include <string_view>

namespace dizerod {

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Knows the accented letters of Portuguese.
std::string ToUpper(std::string_view text);

}  // namespace dizerod
