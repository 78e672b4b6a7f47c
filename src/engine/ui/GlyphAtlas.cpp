/*
 * Packs glyph bitmaps left to right on shelves, filling only the newest page. add pads the size,
 * wraps to a new shelf when the row is full, then to a new page when the height runs out, and
 * copies the rows in. Earlier pages are not revisited, even if they have room.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace tw {
namespace {
// Empty texels around every glyph, so linear filtering never picks up a neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(std::string name, int pageSize)
    : name_(std::move(name)), pageSize_(std::max(pageSize, 16)) {}

void GlyphAtlas::startPage() {
  auto t = std::make_shared<Texture>();
  t->name = name_ + " glyphs " + std::to_string(pages_.size());
  t->width = t->height = pageSize_;
  t->channels = 1;
  t->rgba.assign(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0);
  pages_.push_back(std::move(t));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas::Placement GlyphAtlas::add(int width, int height, const uint8_t* coverage, int stride) {
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  // Padding counts towards the limit: a 1024 page takes glyphs up to 1022 wide or high.
  if (width <= 0 || height <= 0 || w > pageSize_ || h > pageSize_) return {};
  if (pages_.empty()) startPage();
  if (shelfX_ + w > pageSize_) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  // Checked after the wrap, since moving to a new shelf raises shelfY_.
  if (shelfY_ + h > pageSize_) startPage();
  Texture& t = *pages_.back();
  const int x0 = shelfX_ + kPadding, y0 = shelfY_ + kPadding;
  for (int y = 0; y < height; ++y)
    std::copy_n(coverage + static_cast<ptrdiff_t>(y) * stride, width,
                t.rgba.begin() + static_cast<ptrdiff_t>(y0 + y) * pageSize_ + x0);
  ++t.version;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return {pages_.back(), {x0, y0, width, height}};
}

}  // namespace tw
