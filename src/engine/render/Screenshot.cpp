/*
 * Moves images between the GL framebuffer, memory and PNG files, all as tightly packed RGBA bytes
 * with the top row first. A captured frame can go straight to writePng, which refuses an image
 * whose size and bytes disagree.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"

// Static: other parts of the game may carry their own copies of these.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wunused-function"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tw {

// Needs a current GL context, and leaves framebuffer 0 bound for reading and the pack alignment at
// 1.
Texture readFramebuffer(glm::ivec2 size) {
  Texture t;
  t.name = "Frame";
  if (size.x <= 0 || size.y <= 0) return t;
  t.width = size.x;
  t.height = size.y;
  t.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  // GL reads bottom row first; images are stored top row first.
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places, and row 2
  // stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* a = t.rgba.data() + y * row;
    uint8_t* b = t.rgba.data() + (size.y - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // Blending may leave any alpha in the frame, so it is set opaque to keep the image from showing
  // see-through.
  for (size_t i = 3; i < t.rgba.size(); i += 4) t.rgba[i] = 255;
  return t;
}

bool writePng(const Texture& image, const std::string& path) {
  // The encoder is given no buffer length, so the byte count must match the dimensions before it
  // reads.
  const size_t expected = static_cast<size_t>(image.width) * image.height * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    log::error("no frame to write to {}", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    log::error("could not write the screenshot {}", path);
    return false;
  }
  log::info("screenshot written to {}", path);
  return true;
}

Texture readPng(const std::string& path) {
  Texture t;
  t.name = path;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds; channels only receives the
  // file's own count.
  stbi_uc* data = stbi_load(path.c_str(), &t.width, &t.height, &channels, 4);
  if (!data) {
    log::error("could not read the image {}: {}", path, stbi_failure_reason());
    t.width = t.height = 0;
    return t;
  }
  // The pixels are copied because the decoder's buffer must be released with stbi_image_free.
  t.rgba.assign(data, data + static_cast<size_t>(t.width) * t.height * 4);
  stbi_image_free(data);
  return t;
}

}  // namespace tw
