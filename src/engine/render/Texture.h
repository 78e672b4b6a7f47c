#pragma once
// A CPU image that the renderer uploads on first use and again whenever `version` changes.
// Models, icons, the font atlas and UI sprites are all drawn by code into these.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tw {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  // width * height * channels bytes, rows top to bottom; uv (0, 0) is top-left.
  std::vector<uint8_t> rgba;
  // 4: RGBA. 1: coverage only (text), drawn as white with that alpha, at a quarter the memory.
  int channels = 4;
  uint64_t version = 1;  // bump after changing pixels
  bool linearFilter = true;
  bool repeat = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture, in texels of its top-left origin.
struct Sprite {
  TexturePtr texture;
  glm::vec4 rect{0};  // x, y, width, height
};

}  // namespace tw
