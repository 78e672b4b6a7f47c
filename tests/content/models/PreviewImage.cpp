/*
 * Draws meshes into square RGBA images on the CPU, lays images out in labelled grids and saves
 * them as PNG. Pixels sit in one byte array, top row first, four bytes each, while colours go in
 * and out as floats from 0 to 1. Set and blend drop pixels outside the image, so label text may
 * run past an edge; at makes no such check.
 */
#include "content/models/PreviewImage.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_easy_font.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tw::preview {

namespace {

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Twice the signed area of triangle a, b, p; the sign tells which side of the line a-b the point
// is on. For a (0,0), b (4,0), p (0,3) it is 4 * 3 - 0 = 12.
float edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void label(Image& img, int x, int y, const std::string& text) {
  std::vector<char> buffer(text.size() * 300 + 64);
  // The font printer takes a non-const char pointer, so it gets a copy of its own.
  std::string copy = text;
  const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(),
                                        static_cast<int>(buffer.size()));
  const auto* v = reinterpret_cast<const float*>(buffer.data());
  for (int q = 0; q < quads; ++q) {
    const float* quad = v + q * 16;  // four vertices of x, y, z, colour
    // Floats 0 and 1 are the first vertex; 8 and 9 are the third, the opposite corner of the
    // rectangle.
    const int x0 = x + static_cast<int>(quad[0]), y0 = y + static_cast<int>(quad[1]);
    const int x1 = x + static_cast<int>(quad[8]), y1 = y + static_cast<int>(quad[9]);
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) img.set(px, py, {0.1f, 0.1f, 0.12f, 1});
  }
}

}  // namespace

Image::Image(int w, int h, const glm::vec4& fill) : width(w), height(h), rgba(size_t(w) * h * 4) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set(x, y, fill);
}

// The caller must keep x and y inside the image, as the index is not checked.
glm::vec4 Image::at(int x, int y) const {
  const size_t i = (size_t(y) * width + x) * 4;
  return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

void Image::set(int x, int y, const glm::vec4& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const size_t i = (size_t(y) * width + x) * 4;
  for (int k = 0; k < 4; ++k) rgba[i + k] = toByte(c[k]);
}

// Mixes c over the pixel by c's alpha: white at 0.5 over opaque black gives mid grey with alpha
// 0.5 + 1 * 0.5 = 1.
void Image::blend(int x, int y, const glm::vec4& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const glm::vec4 under = at(x, y);
  set(x, y,
      glm::vec4(glm::vec3(c) * c.w + glm::vec3(under) * (1 - c.w), c.w + under.w * (1 - c.w)));
}

Image renderMesh(const Mesh& mesh, int size, float yaw, float pitch, const glm::vec4& background) {
  Image img(size, size, background);
  std::vector<float> depth(size_t(size) * size, std::numeric_limits<float>::max());
  // Camera looking along +z of the view; the model turns in front of it.
  const glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(-pitch), glm::vec3(1, 0, 0)) *
                         glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  // Half the box's diagonal reaches every corner, so the mesh fits at any yaw and pitch. The floor
  // avoids dividing by zero for a mesh without extent.
  const float radius = std::max(1e-3f, glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f);
  // With size 100 and radius 2 the scale is 24: the farthest corner lands 48 pixels from the
  // middle, leaving a margin of 2.
  const float scale = size * 0.48f / radius;
  const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                          &mesh.vertices[mesh.indices[i + 2]]};
    glm::vec3 p[3];
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 q = glm::vec3(view * glm::vec4(v[k]->position - centre, 1));
      // Screen y grows downwards, hence the minus; z stays in model units and serves only as
      // depth.
      p[k] = {size * 0.5f + q.x * scale, size * 0.5f - q.y * scale, q.z};
    }
    // The first vertex's normal speaks for the whole triangle, in culling and in shading. A w of 0
    // lets the view turn it.
    const glm::vec3 n = glm::vec3(view * glm::vec4(v[0]->normal, 0));
    if (n.z >= 0) continue;  // faces away from the camera
    // A uv.x above 0.5 gives full brightness. Other faces range from 0.5 to 1, using the unturned
    // normal, so the light turns with the model.
    const float lit =
        v[0]->uv.x > 0.5f ? 1.0f : 0.5f + 0.5f * std::max(0.0f, glm::dot(v[0]->normal, light));
    const glm::vec4 color(glm::vec3(v[0]->color) * lit, 1);
    const glm::vec2 a(p[0]), b(p[1]), c(p[2]);
    const float area = edge(a, b, c);
    // A triangle seen edge-on has no area to divide by below.
    if (std::abs(area) < 1e-6f) continue;
    // Clamping the box to the image keeps the depth index in range, which set's own check would
    // not do.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const glm::vec2 s(x + 0.5f, y + 0.5f);
        // Dividing by the signed area makes all three weights positive inside the triangle for
        // either winding.
        const float w0 = edge(b, c, s) / area, w1 = edge(c, a, s) / area, w2 = edge(a, b, s) / area;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
        float& d = depth[size_t(y) * size + x];
        // Smaller z is nearer; on a tie the triangle drawn first stays.
        if (z >= d) continue;
        d = z;
        img.set(x, y, color);
      }
    }
  }
  return img;
}

// The 0.02 tolerance absorbs rounding to bytes, which shifts a channel by about 0.002 at most.
float coverage(const Image& image, const glm::vec4& background) {
  size_t differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (glm::length(image.at(x, y) - background) > 0.02f) ++differing;
  return image.width > 0 && image.height > 0 ? float(differing) / float(image.width * image.height)
                                             : 0;
}

Image fromTexture(const Texture& t) {
  Image img;
  img.width = t.width;
  img.height = t.height;
  img.rgba = t.rgba;
  return img;
}

Image sheet(const std::vector<Image>& cells, const std::vector<std::string>& labels, int columns,
            const glm::vec4& background) {
  if (cells.empty()) return {};
  // The first cell sets the grid pitch for all: 4 pixels of border, plus room for the label below.
  const int cw = cells.front().width + 8, ch = cells.front().height + 20;
  // Rounds up, so 5 cells in 2 columns take 3 rows; columns must be at least 1.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  Image out(cw * columns, ch * rows, background);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int ox = static_cast<int>(i % columns) * cw + 4,
              oy = static_cast<int>(i / columns) * ch + 4;
    for (int y = 0; y < cells[i].height; ++y)
      for (int x = 0; x < cells[i].width; ++x) out.blend(ox + x, oy + y, cells[i].at(x, y));
    if (i < labels.size()) label(out, ox, oy + cells[i].height + 3, labels[i]);
  }
  return out;
}

bool writePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

std::string previewDir() {
  const char* dir = std::getenv("TW_PREVIEW_DIR");
  // Unset and empty both come back as an empty string; the null test must come first.
  return dir && *dir ? dir : "";
}

}  // namespace tw::preview
