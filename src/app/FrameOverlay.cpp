/*
 * Keeps a running average of busy time beside the latest render counts, and appends them as one
 * line of text to a UI draw list. Game::frame records after it has drawn, so the readout describes
 * the frames before the one it appears on.
 */
#include "app/FrameOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatcher.h"

namespace tw {

namespace {

// Smooth enough to read at 60 frames a second, quick enough to show a hitch.
constexpr double kSmoothing = 0.05;
constexpr int kPixelSize = 14;
constexpr float kMargin = 6;

}  // namespace

void FrameOverlay::record(double busySeconds, const RenderStats& stats) {
  const double ms = busySeconds * 1e3;
  // The first sample is taken whole, so the average need not climb from zero. After that, a 24 ms
  // frame on an average of 4 ms shows 5 ms.
  busyMs_ = seeded_ ? busyMs_ + (ms - busyMs_) * kSmoothing : ms;
  seeded_ = true;
  last_ = stats;
}

std::string FrameOverlay::text() const {
  char buffer[96];
  const double k = static_cast<double>(last_.triangles) / 1000.0;
  std::snprintf(buffer, sizeof buffer, "%.1f ms  %d draws  %.1fk triangles", busyMs_,
                last_.drawCalls, k);
  return buffer;
}

void FrameOverlay::append(UiDrawList& list, glm::vec2 windowSize) const {
  Font* font = Fonts::regular();
  if (!visible || !font) return;
  const std::string line = text();
  TextLayoutSettings s;
  s.pixelSize = kPixelSize;
  s.box = {windowSize.x, windowSize.y};
  s.wrap = false;
  const TextLayoutResult laid = TextLayout::layout(*font, line, s);
  UiBatcher out(list);
  out.setBounds({0, 0, windowSize.x, windowSize.y});
  // One margin on each side: 100 by 16 text gets a 112 by 28 backing.
  const glm::vec2 size = laid.size + glm::vec2(2 * kMargin);
  const glm::vec2 zero[4] = {};
  const glm::vec2 back[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
  out.quad(nullptr, back, zero, glm::vec4(0, 0, 0, 0.6f));
  for (const PlacedGlyph& pg : laid.glyphs) {
    const Font::Glyph& g = font->bakedGlyph(pg.codepoint, laid.pixelSize);
    // A glyph without a page has nothing to draw, and the page is dereferenced below.
    if (!g.page) continue;
    const glm::vec2 pen = glm::round(pg.pen + glm::vec2(kMargin));
    const glm::vec2 pos[4] = {pen + glm::vec2(g.x0, g.y0), pen + glm::vec2(g.x1, g.y0),
                              pen + glm::vec2(g.x1, g.y1), pen + glm::vec2(g.x0, g.y1)};
    const glm::vec2 page{g.page->width, g.page->height};
    // Position and size in page pixels become fractions: x 64, width 16 on a 256-wide page spans
    // 0.25 to 0.3125.
    const glm::vec4 t = g.texels / glm::vec4(page, page);
    const glm::vec2 uv[4] = {
        {t.x, t.y}, {t.x + t.z, t.y}, {t.x + t.z, t.y + t.w}, {t.x, t.y + t.w}};
    out.quad(g.page, pos, uv, glm::vec4(1));
  }
}

}  // namespace tw
