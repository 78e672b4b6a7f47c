#pragma once
// Lays a UTF-8 string out in a box, in pixels: lines broken at spaces (a word longer than the
// line breaks between letters), explicit line breaks, nine-way alignment, line spacing, and
// truncation of the lines that do not fit. Positions are pens on the baseline relative to the
// box's top-left corner, y down.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace tw {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextLayoutSettings {
  int pixelSize = 16;
  glm::vec2 box{0};  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines to the box width
  bool truncate = false;  // drop the lines that do not fit the box height
  float lineSpacing = 1;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0};
};

struct TextLine {
  size_t firstGlyph = 0;
  size_t glyphCount = 0;
  float width = 0;  // pixels, trailing spaces excluded
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  glm::vec2 size{0};  // of the laid-out block, every line included
  int pixelSize = 0;
  bool fits = true;  // no line wider than the box, no word broken, not taller than the box
};

class TextLayout {
 public:
  static TextLayoutResult layout(Font& font, std::string_view utf8, const TextLayoutSettings& s);
  // The largest pixel size in [minSize, maxSize] at which the text fits; minSize if none does.
  static int bestFitSize(Font& font, std::string_view utf8, TextLayoutSettings s, int minSize,
                         int maxSize);
};

}  // namespace tw
