#pragma once
// Pages of baked glyphs: one byte of coverage per texel (drawn as white with that alpha),
// packed in shelves.
// A full page is never grown (the texture coordinates already handed out would move); a new
// page starts instead. Pages are textures, uploaded by the renderer when their version moves.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace tw {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(std::string name, int pageSize = 1024);

  struct Placement {
    TexturePtr page;
    glm::vec4 texels{0};  // x, y, width, height
  };
  // Copies a coverage bitmap (one byte per texel) into a page. An empty page texture means the
  // glyph is larger than a page and is not drawn.
  Placement add(int width, int height, const uint8_t* coverage, int stride);

  const std::vector<TexturePtr>& pages() const { return pages_; }
  int pageSize() const { return pageSize_; }

 private:
  void startPage();

  std::string name_;
  int pageSize_;
  std::vector<TexturePtr> pages_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace tw
