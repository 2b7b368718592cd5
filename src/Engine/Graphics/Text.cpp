/*
 * Shows a tagged string inside a node. The string is parsed into letters when it is set, layout
 * breaks the letters into lines for the room there is, and drawing walks those lines glyph by
 * glyph. Advances and line widths are kept in text sizes, so one parse serves at whatever size the
 * text is shown, and shownSize turns them into layout units. arrangedFor remembers the room that
 * the lines were made for.
 */
#include "Engine/Graphics/Text.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Font.h"

namespace dizerod {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();

// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float LeadingShare(Alignment alignment) {
  // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

// Parses the member, as the parameter has been moved from by then.
Text::Text(std::string text, const TextStyle& style)
    : text(std::move(text)), style(style), letters(ParseRichText(this->text, style.bold)) {
  color = style.color;
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  letters = ParseRichText(text, style.bold);
  // The old lines index the old letters; with the room unchanged, Arrange would otherwise keep
  // them.
  arrangedFor.reset();
}

std::string Text::PlainText() const {
  std::u32string codes;
  for (const Letter& letter : letters) codes += letter.code;
  return EncodeUtf8(codes);
}

Vec2 Text::PreferredSize(std::string_view sample, float width) const {
  return Extent(BreakLines(ParseRichText(sample, style.bold), width / style.size), style.size);
}

bool Text::Overflows() {
  OnLayout();
  return !Fits(GetNode().Size());
}

void Text::OnLayout() {
  Node& node = GetNode();
  const Vec2 room = node.Size();
  switch (style.fit) {
    case TextStyle::Fit::None:
      return Arrange(room);
    case TextStyle::Fit::Height:
      Arrange({room.x, kUnlimited});
      // Two lines of size 36 at spacing 1.2 take 86.4, so a node 50 high grows by 36.4.
      node.size.y += Extent(lines, shownSize).y - room.y;
      return;
    case TextStyle::Fit::WidthAndHeight:
      Arrange({style.maxWidth, kUnlimited});
      node.size += Extent(lines, shownSize) - room;
      return;
  }
}

void Text::Arrange(Vec2 room) {
  if (arrangedFor == room) return;
  arrangedFor = room;
  shownSize = style.size;
  lines = BreakLines(letters, room.x / shownSize);
  // Line widths count in text sizes, so each smaller size needs new breaks. From 36 down to a
  // minimum of 31 it tries 34, 32 and 31, and stays there even if that does not fit.
  while (style.minSize > 0 && shownSize > style.minSize && !Fits(room)) {
    shownSize = std::max(style.minSize, shownSize - 2);
    lines = BreakLines(letters, room.x / shownSize);
  }
}

Vec2 Text::Extent(const std::vector<TextLine>& textLines, float size) const {
  float width = 0;
  for (const TextLine& line : textLines) width = std::max(width, line.width);
  return Vec2{width, static_cast<float>(textLines.size()) * style.lineSpacing} * size;
}

bool Text::Fits(Vec2 room) const {
  // A line ended by a blank or line break leaves that letter out, so the next begins one later;
  // equal indices mean a cut inside a word.
  const auto breaksWord = [](const TextLine& line, const TextLine& next) { return line.end == next.begin; };
  return Extent(lines, shownSize).y <= room.y + 1 &&
         std::adjacent_find(lines.begin(), lines.end(), breaksWord) == lines.end();
}

void Text::OnDraw(Canvas& canvas) {
  if (color.a <= 0) return;
  // SetText may have dropped the lines since the last layout.
  if (!arrangedFor) OnLayout();
  canvas.SetModifier(meshModifier);
  if (style.outline > 0) DrawLetters(canvas, true);
  DrawLetters(canvas, false);
}

void Text::DrawLetters(Canvas& canvas, bool isOutline) const {
  const Rect& rect = canvas.NodeRect();
  const float pixelSize = shownSize * Device::Current().pixelDensity;
  const float outline = isOutline ? style.outline / style.size : 0;
  const float lineHeight = shownSize * style.lineSpacing;
  const float top =
      rect.max.y - (rect.Height() - Extent(lines, shownSize).y) * LeadingShare(style.verticalAlign);
  // A negative count would turn into a huge one in the cast and show everything.
  const auto visibleEnd = static_cast<size_t>(std::max(maxVisibleCharacters, 0));

  // The baseline, placed so that capitals stand in the middle of the line's height.
  Vec2 pen{0, top - (lineHeight + shownSize * Font::kCapHeight) / 2};
  for (const TextLine& line : lines) {
    pen.x = rect.min.x + (rect.Width() - line.width * shownSize) * LeadingShare(style.align);
    for (size_t i = line.begin; i < std::min(line.end, visibleEnd); ++i) {
      const Letter& letter = letters[i];
      const Font::Glyph& glyph = Font::Current().GetGlyph(letter.code, letter.isBold, pixelSize, outline);
      // A tag changes the hue only: the alpha comes from the text's own colour, so rim and tagged
      // letters fade with it.
      const Color ink = isOutline ? style.outlineColor : letter.color.value_or(color);
      if (glyph.region.texture) {
        canvas.DrawRect({pen + glyph.box.min * shownSize, pen + glyph.box.max * shownSize}, glyph.region,
                        ink.WithAlpha(color.a));
      }
      pen.x += letter.advance * shownSize;
    }
    pen.y -= lineHeight;
  }
}

}  // namespace dizerod
