#pragma once

#include <limits>
#include <string>
#include <vector>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/TextLayout.h"

namespace dizerod {

struct TextStyle {
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  // Whether the text sizes its own node.
  enum class Fit { None, Height, WidthAndHeight };

  float size = 36;
  Color color;
  bool bold = false;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Baseline to baseline, in text sizes.
  float lineSpacing = 1.2f;
  // Width of a rim around the letters, in layout units.
  float outline = 0;
  Color outlineColor;
  Fit fit = Fit::None;
  // Where a text that fits its width wraps.
  float maxWidth = std::numeric_limits<float>::max();
  // A text that overflows its node shrinks, down to this size; 0 means never.
  float minSize = 0;
};

// UTF-8 text with <b> and <color=#RRGGBB> tags, wrapped in its node's rectangle.
class Text : public Graphic {
 public:
  explicit Text(std::string text = "", const TextStyle& style = {});

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  // Without the tags.
  std::string PlainText() const;
  const TextStyle& Style() const { return style; }

  // Hides the letters from this one on; the others stay where they are. Tags do not count.
  int maxVisibleCharacters = std::numeric_limits<int>::max();

  // The room that a text would take in this style, wrapped at a width.
  Vec2 PreferredSize(std::string_view sample, float width = std::numeric_limits<float>::max()) const;
  // Too tall for its node even when shrunk, or with a word broken in two.
  bool Overflows();

 protected:
  void OnLayout() override;
  void OnDraw(Canvas& canvas) override;

 private:
  void Arrange(Vec2 room);
  Vec2 Extent(const std::vector<TextLine>& textLines, float size) const;
  bool Fits(Vec2 room) const;
  void DrawLetters(Canvas& canvas, bool isOutline) const;

  std::string text;
  TextStyle style;

  std::vector<Letter> letters;
  std::vector<TextLine> lines;
  float shownSize = 0;
  std::optional<Vec2> arrangedFor;
};

}  // namespace dizerod
