#pragma once
// One TrueType face read with stb_truetype: metrics at any pixel size and glyphs baked on first
// use into an atlas, cached per pixel size. Layout needs only the metrics, so measuring text
// (best fit tries many sizes) never bakes anything.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/GlyphAtlas.h"

namespace tw {

class Font {
 public:
  struct Glyph {
    float advance = 0;   // pixels
    int x0 = 0, y0 = 0;  // bitmap box relative to the pen on the baseline, y down
    int x1 = 0, y1 = 0;
    int index = 0;  // glyph index in the face; 0 is the face's "missing" glyph
    bool baked = false;
    TexturePtr page;  // null for blank glyphs (space) and glyphs too big to bake
    glm::vec4 texels{0};
  };

  // Null, with a log line, when the file cannot be read or holds no usable face.
  static std::unique_ptr<Font> load(const std::string& path);
  static std::unique_ptr<Font> fromMemory(std::vector<unsigned char> data, std::string name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }

  // Vertical metrics at a pixel size (the em square is that many pixels).
  float ascent(int pixelSize) const;
  float descent(int pixelSize) const;  // below the baseline, positive
  float lineGap(int pixelSize) const;
  float lineHeight(int pixelSize) const {
    return ascent(pixelSize) + descent(pixelSize) + lineGap(pixelSize);
  }

  const Glyph& glyph(char32_t codepoint, int pixelSize);
  // The glyph with its bitmap in the atlas.
  const Glyph& bakedGlyph(char32_t codepoint, int pixelSize);
  float kerning(char32_t left, char32_t right, int pixelSize) const;
  bool hasGlyph(char32_t codepoint) const;

 private:
  struct Face;
  Font(std::unique_ptr<Face> face, std::string name);
  float scale(int pixelSize) const;
  Glyph& entry(char32_t codepoint, int pixelSize);

  std::unique_ptr<Face> face_;
  std::string name_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  GlyphAtlas atlas_;
};

}  // namespace tw
