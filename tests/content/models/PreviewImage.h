#pragma once
// Test-side pictures of the game's art, so a person can look at what the code draws: a tiny
// CPU rasteriser for meshes (orthographic, flat shaded) and sheets of labelled cells written
// as PNG. Set TW_PREVIEW_DIR to keep the sheets the tests render.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace tw::preview {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Image() = default;
  Image(int w, int h, const glm::vec4& fill);
  glm::vec4 at(int x, int y) const;
  void set(int x, int y, const glm::vec4& c);
  void blend(int x, int y, const glm::vec4& c);
};

// A view turned `yaw` degrees about y and tipped `pitch` degrees down, framing the whole mesh.
// Back faces are culled, so a face wound the wrong way shows as a hole.
Image renderMesh(const Mesh& mesh, int size, float yaw, float pitch, const glm::vec4& background);
// Share of the image's pixels that differ from `background`.
float coverage(const Image& image, const glm::vec4& background);
Image fromTexture(const Texture& texture);
// Cells in a grid, each with its label underneath.
Image sheet(const std::vector<Image>& cells, const std::vector<std::string>& labels, int columns,
            const glm::vec4& background);
bool writePng(const std::string& path, const Image& image);
// The preview folder from TW_PREVIEW_DIR, or empty when previews are not wanted.
std::string previewDir();

}  // namespace tw::preview
