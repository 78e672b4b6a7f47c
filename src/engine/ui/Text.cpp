/*
 * Resolves a string, lays it out in pixels and emits one textured quad per visible glyph. populate
 * asks layout for the glyph positions; layout takes the string from text(), which looks a bound
 * key up again when the table's revision differs, and searches for a pixel size only when the
 * cached result no longer matches. Layout works in whole-pixel font sizes with y downwards, so
 * populate divides by pixels per unit and flips y to return to the element's own space.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiGeometry.h"

namespace tw {
namespace {

constexpr int kMaxPixelSize = 512;  // larger glyphs would not fit an atlas page

int toPixels(float units, float pixelsPerUnit) {
  const float px = std::round(units * pixelsPerUnit);
  // Zero, negative and NaN sizes all fail the comparison and become 1, so a font is never asked
  // for an empty size.
  return px > 1 ? static_cast<int>(std::min(px, static_cast<float>(kMaxPixelSize))) : 1;
}

bool sameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.pixelSize == b.pixelSize && a.box == b.box && a.alignment == b.alignment &&
         a.wrap == b.wrap && a.truncate == b.truncate && a.lineSpacing == b.lineSpacing;
}

float gSizeScale = 1;

}  // namespace

void Text::setSizeScale(float scale) {
  gSizeScale = scale >= 1 ? std::min(scale, kMaxSizeScale) : 1.0f;  // NaN lands on 1 too
}

float Text::sizeScale() {
  return gSizeScale;
}

bool Text::CacheKey::operator==(const CacheKey& o) const {
  return sameSettings(settings, o.settings) && bestFit == o.bestFit && minPx == o.minPx &&
         maxPx == o.maxPx && font == o.font && scale == o.scale;
}

const std::string& Text::text() const {
  if (!key_.empty() && resolvedRevision_ != Texts::revision()) {
    const std::vector<std::string_view> args(args_.begin(), args_.end());
    // With no fallback the key itself is handed over as the substitute text.
    text_ = Texts::substitute(Texts::get(key_, fallback_.empty() ? key_ : fallback_), args);
    resolvedRevision_ = Texts::revision();
  }
  return text_;
}

void Text::setText(std::string value) {
  key_.clear();
  args_.clear();
  text_ = std::move(value);
}

void Text::setKey(std::string key, std::vector<std::string> args) {
  // Only an unbound text supplies the fallback. When one key replaces another, text_ may hold a
  // table entry, which must not take the fallback's place.
  if (key_.empty()) fallback_ = text_;
  key_ = std::move(key);
  args_ = std::move(args);
  // New args need a fresh substitution even if the table has not changed; this forces it as long
  // as the table's revision is not 0.
  resolvedRevision_ = 0;
}

Font* Text::font() const {
  return bold ? Fonts::bold() : Fonts::regular();
}

const TextLayoutResult* Text::layout(const UiGeometry& geometry) const {
  Font* f = font();
  if (!f) return nullptr;
  const float ppu = geometry.pixelsPerUnit();
  const std::string& shown = text();
  CacheKey key;
  key.font = f;
  key.settings.pixelSize = toPixels(static_cast<float>(fontSize), ppu);
  key.settings.box = geometry.rect.size() * ppu;
  key.settings.alignment = alignment;
  key.settings.wrap = wrap;
  key.settings.truncate = truncate;
  key.settings.lineSpacing = lineSpacing;
  key.bestFit = bestFit;
  // Part of the key because pixelSize above is the size before enlargement, so a changed text
  // scale would otherwise go unnoticed.
  key.scale = gSizeScale;
  if (bestFit) {
    key.minPx = toPixels(static_cast<float>(minSize), ppu);
    // Under best fit the player's scale raises only the upper limit; the search below still
    // shrinks the text to fit.
    key.maxPx = toPixels(static_cast<float>(maxSize > 0 ? maxSize : fontSize) * gSizeScale, ppu);
  }
  // The returned pointer refers to the one cached result, which the next differing call
  // overwrites.
  if (cached_ && key == cacheKey_ && shown == cachedText_) return &cache_;
  TextLayoutSettings s = key.settings;
  if (!bestFit && gSizeScale > 1) {
    // Larger where there is room, down to its own size where there is not. A label on one
    // line stays on one line: a button's word broken in two reads worse than a smaller one.
    const int scaled = toPixels(static_cast<float>(fontSize) * gSizeScale, ppu);
    const int own = key.settings.pixelSize;
    const bool oneLine = TextLayout::layout(*f, shown, s).lines.size() <= 1;
    // Binary search for the largest size that fits. lo is the text's own size or one that passed,
    // so the own size is kept even if it does not fit. From 20 to 40 it tries 30, then 35 if that
    // fits. Rounding the middle up matters: with 30 and 31 left it tries 31, where rounding down
    // would repeat 30 forever.
    int lo = own, hi = std::max(own, scaled);
    while (lo < hi) {
      s.pixelSize = (lo + hi + 1) / 2;
      const TextLayoutResult r = TextLayout::layout(*f, shown, s);
      if (r.fits && (!oneLine || r.lines.size() <= 1))
        lo = s.pixelSize;
      else
        hi = s.pixelSize - 1;
    }
    s.pixelSize = lo;
  }
  if (bestFit) s.pixelSize = TextLayout::bestFitSize(*f, shown, s, key.minPx, key.maxPx);
  cache_ = TextLayout::layout(*f, shown, s);
  cacheKey_ = key;
  cachedText_ = shown;
  cached_ = true;
  return &cache_;
}

void Text::populate(UiBatcher& out, const UiGeometry& geometry, const glm::vec4& color) {
  const TextLayoutResult* laid = layout(geometry);
  if (!laid || laid->glyphs.empty()) return;
  Font& f = *font();
  const float ppu = geometry.pixelsPerUnit();
  const glm::vec2 topLeft{geometry.rect.x, geometry.rect.y + geometry.rect.height};
  // Only unrotated text is snapped. All four corners take the same shift, so the glyph moves
  // without being resized.
  const bool snap = geometry.axisAligned();
  for (const PlacedGlyph& pg : laid->glyphs) {
    const Font::Glyph& g = f.bakedGlyph(pg.codepoint, laid->pixelSize);
    if (!g.page) continue;
    // Own-space corners of the bitmap box: pixels run right and down from the box's top-left.
    auto local = [&](float px, float py) {
      return glm::vec2(topLeft.x + (pg.pen.x + px) / ppu, topLeft.y - (pg.pen.y + py) / ppu);
    };
    const auto x0 = static_cast<float>(g.x0), y0 = static_cast<float>(g.y0);
    const auto x1 = static_cast<float>(g.x1), y1 = static_cast<float>(g.y1);
    glm::vec2 pos[4] = {geometry.toWindow(local(x0, y0)), geometry.toWindow(local(x1, y0)),
                        geometry.toWindow(local(x1, y1)), geometry.toWindow(local(x0, y1))};
    if (snap) {
      // Whole pixels keep the baked bitmap texel-exact on screen.
      const glm::vec2 shift = glm::round(pos[0]) - pos[0];
      for (glm::vec2& p : pos) p += shift;
    }
    const glm::vec2 page{g.page->width, g.page->height};
    // Texel x, y, width and height become fractions of the page: 128 on a page 512 wide is 0.25.
    const glm::vec4 t = g.texels / glm::vec4(page, page);
    const glm::vec2 uv[4] = {
        {t.x, t.y}, {t.x + t.z, t.y}, {t.x + t.z, t.y + t.w}, {t.x, t.y + t.w}};
    out.quad(g.page, pos, uv, color);
  }
}

}  // namespace tw
