#pragma once
// What the UI toolkit hands the renderer each frame: textured, coloured triangles in window
// pixels (top-left origin), grouped in batches that share a texture and a clip rectangle.
// Batches are drawn in order, after the 3D pass, with alpha blending.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace tw {

struct UiVertex {
  glm::vec2 position{0};  // window pixels, top-left origin
  glm::vec2 uv{0};        // 0..1 over the batch texture; (0, 0) is its first row's first texel
  glm::vec4 color{1};
};

struct UiBatch {
  TexturePtr texture;  // null: untextured (plain colour)
  glm::vec4 clip{0};   // x, y, width, height in window pixels; width 0 means no clipping
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace tw
