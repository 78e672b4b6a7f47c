/*
 * Turns a string into placed glyphs in two passes: the cleaned text is first cut into index
 * ranges, one a line, and the ranges then become aligned lines and pens. Both passes take advances
 * and kerning from the same font at the same pixel size, so breaking and placement agree on
 * widths. The best-size search runs the whole layout for each candidate and reads only its fits
 * flag.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace tw {
namespace {

constexpr float kSlack = 0.01f;  // rounding must not push a line that exactly fits onto two

struct Range {
  size_t begin = 0, end = 0;
};

class Breaker {
 public:
  Breaker(Font& font, const std::u32string& text, int px) : font_(font), text_(text), px_(px) {}

  // Kerning belongs to a pair on one line, so a line's first glyph gets none and the result
  // depends on where the line starts.
  float advance(size_t i, size_t lineBegin) const {
    float a = font_.glyph(text_[i], px_).advance;
    if (i > lineBegin) a += font_.kerning(text_[i - 1], text_[i], px_);
    return a;
  }
  float measure(size_t begin, size_t end) const {
    float x = 0;
    for (size_t i = begin; i < end; ++i) x += advance(i, begin);
    return x;
  }
  float trimmedWidth(Range r) const {
    while (r.end > r.begin && text_[r.end - 1] == U' ') --r.end;
    return measure(r.begin, r.end);
  }

  // Greedy: fill each line, break after its last space, or between letters when one word is
  // wider than the line.
  std::vector<Range> lines(bool wrap, float width, bool& brokeWord) const {
    std::vector<Range> out;
    size_t start = 0, lastSpace = std::u32string::npos;
    float x = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
      const char32_t c = text_[i];
      if (c == U'\n') {
        out.push_back({start, i});
        start = i + 1;
        x = 0;
        lastSpace = std::u32string::npos;
        continue;
      }
      float a = advance(i, start);
      // A space never triggers a break, so it may hang past the edge, and i > start lets a glyph
      // wider than the box stand alone. With 10-pixel glyphs and a width of 35, "aa bb" would
      // reach 40 at the first b: the line becomes {0, 2}, the space at 2 is left out and the next
      // line starts at 3.
      if (wrap && c != U' ' && i > start && x + a > width + kSlack) {
        if (lastSpace != std::u32string::npos) {
          out.push_back({start, lastSpace});
          start = lastSpace + 1;
          x = measure(start, i);
        } else {
          out.push_back({start, i});
          start = i;
          x = 0;
          brokeWord = true;
        }
        lastSpace = std::u32string::npos;
        // The glyph may now open the line, where its kerning no longer counts.
        a = advance(i, start);
      }
      x += a;
      if (c == U' ') lastSpace = i;
    }
    // Runs even for empty text, so there is at least one range; a final newline yields an empty
    // last line.
    out.push_back({start, text_.size()});
    return out;
  }

 private:
  Font& font_;
  const std::u32string& text_;
  int px_;
};

std::u32string normalise(std::string_view utf8) {
  std::u32string text = Utf8::decode(utf8);
  std::erase(text, U'\r');
  std::replace(text.begin(), text.end(), U'\t', U' ');
  return text;
}

// The anchors run left, centre, right within a row and upper, middle, lower across rows, so
// one rule serves both axes: slot 0 keeps the start, 1 centres, 2 pushes to the end.
float alignOffset(int slot, float box, float length) {
  // LowerCenter is 7: 7 % 3 = 1 centres across, 7 / 3 = 2 pushes down. A 40-pixel line centred in
  // 100 pixels starts at 30; one longer than the box gets a negative offset.
  return (box - length) * static_cast<float>(slot) / 2;
}
float alignX(TextAnchor a, float box, float width) {
  return alignOffset(static_cast<int>(a) % 3, box, width);
}
float alignY(TextAnchor a, float box, float height) {
  return alignOffset(static_cast<int>(a) / 3, box, height);
}

}  // namespace

TextLayoutResult TextLayout::layout(Font& font, std::string_view utf8,
                                    const TextLayoutSettings& s) {
  TextLayoutResult out;
  const int px = std::max(s.pixelSize, 1);
  out.pixelSize = px;
  const std::u32string text = normalise(utf8);
  const Breaker breaker(font, text, px);
  bool brokeWord = false;
  std::vector<Range> ranges = breaker.lines(s.wrap, s.box.x, brokeWord);

  const float ascent = font.ascent(px), descent = font.descent(px);
  const float step = font.lineHeight(px) * s.lineSpacing;
  auto blockHeight = [&](size_t n) {
    // With ascent 12, descent 4 and step 20, three lines take 56 and two take 36, so truncating to
    // a height of 40 keeps two.
    return n ? static_cast<float>(n - 1) * step + ascent + descent : 0.0f;
  };
  bool dropped = false;
  if (s.truncate) {
    size_t keep = 0;
    while (keep < ranges.size() && blockHeight(keep + 1) <= s.box.y + kSlack) ++keep;
    dropped = keep < ranges.size();
    ranges.resize(keep);
  }

  const float height = blockHeight(ranges.size());
  const float top = std::round(alignY(s.alignment, s.box.y, height));
  float widest = 0;
  for (size_t li = 0; li < ranges.size(); ++li) {
    const Range r = ranges[li];
    TextLine line;
    line.firstGlyph = out.glyphs.size();
    line.width = breaker.trimmedWidth(r);
    widest = std::max(widest, line.width);
    const float left = alignX(s.alignment, s.box.x, line.width);
    const float baseline = std::round(top + ascent + static_cast<float>(li) * step);
    float x = 0;
    for (size_t i = r.begin; i < r.end; ++i) {
      // x itself stays unrounded and only the pen is rounded, so rounding errors do not add up
      // along the line.
      x += i > r.begin ? font.kerning(text[i - 1], text[i], px) : 0.0f;
      out.glyphs.push_back({text[i], {std::round(left + x), baseline}});
      x += font.glyph(text[i], px).advance;
    }
    line.glyphCount = out.glyphs.size() - line.firstGlyph;
    out.lines.push_back(line);
  }
  out.size = {widest, height};
  // A broken word needs its own flag, because its pieces can each fit the width.
  out.fits = !dropped && !brokeWord && widest <= s.box.x + kSlack && height <= s.box.y + kSlack;
  return out;
}

int TextLayout::bestFitSize(Font& font, std::string_view utf8, TextLayoutSettings s, int minSize,
                            int maxSize) {
  int lo = std::max(std::min(minSize, maxSize), 1), hi = std::max(std::max(minSize, maxSize), 1);
  while (lo < hi) {
    // Rounding up keeps the loop moving: with lo 13 and hi 14, a mid of 13 that fits would change
    // nothing. A failing size rules out the larger ones untested, and minSize is returned untried
    // when nothing above it fits.
    const int mid = (lo + hi + 1) / 2;
    s.pixelSize = mid;
    if (layout(font, utf8, s).fits)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace tw
