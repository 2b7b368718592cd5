#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace dizerod {

struct Letter {
  char32_t code = 0;
  bool isBold = false;
  // From a <color> tag.
  std::optional<Color> color;
  float advance = 0;
};

// Reads <b> and <color=#RRGGBB>. Anything else that looks like a tag is text.
std::vector<Letter> ParseRichText(std::string_view text, bool isBold);

// The letters [begin, end), without the blank or line break that ended the line.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

// Breaks at blanks, and inside a word only if it is wider than a line. Widths are in text sizes.
std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth);

}  // namespace dizerod
