/*
 * Turns tagged UTF-8 into letters, and letters into lines. Parsing folds the tags into each
 * letter's weight and colour and stores its advance, so that breaking needs nothing but the
 * letters and a width. Lines refer to letters by index and hold only for the list they were broken
 * from.
 */
#include "Engine/Graphics/TextLayout.h"

#include <string>

#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Font.h"

namespace dizerod {
namespace {

bool Skip(std::u32string_view& text, std::u32string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> SkipColorTag(std::u32string_view& text) {
  constexpr size_t kDigits = 6;
  std::u32string_view rest = text;
  // The first character that is no hex digit must be at index 6: that proves six digits and that a
  // character follows them to compare with '>'.
  if (!Skip(rest, U"<color=#") || rest.find_first_not_of(U"0123456789abcdefABCDEF") != kDigits ||
      rest[kDigits] != U'>') {
    return std::nullopt;
  }
  text = rest.substr(kDigits + 1);
  return Color::Hex(static_cast<std::uint32_t>(std::stoul(EncodeUtf8(rest.substr(0, kDigits)), nullptr, 16)));
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, bool isBold) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  std::vector<Color> colors;
  int boldDepth = 0;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (Skip(rest, U"<b>")) {
      ++boldDepth;
    } else if (boldDepth > 0 && Skip(rest, U"</b>")) {
      --boldDepth;
    } else if (const std::optional<Color> color = SkipColorTag(rest)) {
      colors.push_back(*color);
    } else if (!colors.empty() && Skip(rest, U"</color>")) {
      colors.pop_back();
    } else {
      Letter& letter = letters.emplace_back(Letter{rest.front(), isBold || boldDepth > 0});
      if (!colors.empty()) letter.color = colors.back();
      if (letter.code != U'\n') letter.advance = Font::Current().Advance(letter.code, letter.isBold);
      rest.remove_prefix(1);
    }
  }
  return letters;
}

std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
  // A box that was fitted to a line must not wrap it over a rounding error.
  constexpr float kSlack = 0.01f;
  std::vector<TextLine> lines;
  TextLine line;
  std::optional<TextLine> upToLastBlank;
  const auto endLine = [&](TextLine ended, size_t nextBegin) {
    lines.push_back(ended);
    line = {nextBegin, nextBegin};
    upToLastBlank.reset();
  };

  while (line.end < letters.size()) {
    const Letter& letter = letters[line.end];
    // Kept before the blank is added, so its width is left out of the line.
    if (letter.code == U' ') upToLastBlank = line;
    if (letter.code == U'\n') {
      endLine(line, line.end + 1);
    } else if (line.width + letter.advance <= maxWidth + kSlack || line.begin == line.end) {
      line.width += letter.advance;
      ++line.end;
    } else if (upToLastBlank) {
      // Goes back to the blank and measures what followed it again. With advances of 0.5 and a
      // width of 2, "ab cd" overflows at d and becomes [0, 2) and [3, 5).
      endLine(*upToLastBlank, upToLastBlank->end + 1);
    } else {
      endLine(line, line.end);
    }
  }
  // Empty text still gives one empty line, but a line break at the very end adds none.
  if (line.begin < line.end || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace dizerod
