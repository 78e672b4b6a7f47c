/*
 * Reads a TrueType face and turns characters into metrics and, on demand, atlas bitmaps. load
 * reads the file into bytes and hands them to fromMemory, which builds the Font only once the face
 * parses. Both glyph calls share the cache filled by entry: glyph stops at the metrics, while
 * bakedGlyph also rasterises on its first call for a character and size.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

// stb_truetype stays private to this file: static linkage, and its own warnings are not ours.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wcast-qual"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace tw {

struct Font::Face {
  // info points into these bytes rather than copying them, so they must stay unmoved and unchanged
  // as long as the Face lives.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
};

Font::Font(std::unique_ptr<Face> face, std::string name)
    : face_(std::move(face)), name_(name), atlas_(std::move(name)) {}

// Defined here because destroying face_ needs the complete Face, which the header only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::warn("font '{}' cannot be opened", path);
    return nullptr;
  }
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  return fromMemory(std::move(data), path);
}

std::unique_ptr<Font> Font::fromMemory(std::vector<unsigned char> data, std::string name) {
  auto face = std::make_unique<Face>();
  face->data = std::move(data);
  // stb_truetype trusts the tables it is given; refuse what is not even a font header.
  const int offset =
      face->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(face->data.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    log::warn("font '{}' is not a TrueType font; its text is not drawn", name);
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  return std::unique_ptr<Font>(new Font(std::move(face), std::move(name)));
}

float Font::scale(int pixelSize) const {
  return stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
}

float Font::ascent(int pixelSize) const {
  return static_cast<float>(face_->ascent) * scale(pixelSize);
}
float Font::descent(int pixelSize) const {
  // The face normally stores descent as a negative number; the sign is turned so that lineHeight
  // can add it.
  return static_cast<float>(-face_->descent) * scale(pixelSize);
}
float Font::lineGap(int pixelSize) const {
  return static_cast<float>(face_->lineGap) * scale(pixelSize);
}

bool Font::hasGlyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

const Font::Glyph& Font::glyph(char32_t codepoint, int pixelSize) {
  return entry(codepoint, pixelSize);
}

Font::Glyph& Font::entry(char32_t codepoint, int pixelSize) {
  // Size in the upper 32 bits, character in the lower: the same letter at 20 and 21 pixels gets
  // two entries.
  const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
  auto [it, inserted] = glyphs_.try_emplace(key);
  Glyph& g = it->second;
  // References to map elements survive later insertions, so callers may hold one while other
  // glyphs are added.
  if (!inserted) return g;
  const float s = scale(pixelSize);
  g.index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, g.index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * s;
  stbtt_GetGlyphBitmapBox(&face_->info, g.index, s, s, &g.x0, &g.y0, &g.x1, &g.y1);
  return g;
}

const Font::Glyph& Font::bakedGlyph(char32_t codepoint, int pixelSize) {
  Glyph& g = entry(codepoint, pixelSize);
  if (g.baked) return g;
  // Set before the early return, so a blank glyph, or one the atlas turns down, is not tried again
  // on later calls.
  g.baked = true;
  const int w = g.x1 - g.x0, h = g.y1 - g.y0;
  if (w <= 0 || h <= 0) return g;
  std::vector<unsigned char> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h));
  const float s = scale(pixelSize);
  stbtt_MakeGlyphBitmap(&face_->info, bitmap.data(), w, h, w, s, s, g.index);
  GlyphAtlas::Placement p = atlas_.add(w, h, bitmap.data(), w);
  g.page = std::move(p.page);
  g.texels = p.texels;
  return g;
}

// Kerning pairs are looked up by glyph index, not by character, and the adjustment comes in font
// units.
float Font::kerning(char32_t left, char32_t right, int pixelSize) const {
  const int a = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(left));
  const int b = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(right));
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, a, b)) * scale(pixelSize);
}

}  // namespace tw
