// Painted from noise: rock that reads as rock at a phone's distance, not as a pattern.
#include "content/ambience/Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <stb_perlin.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace tw::content::ambience {
namespace {

constexpr int kSize = 64;
constexpr int kFlareSize = 32;

// Noise that tiles across the picture's edges, so the texture repeats without a seam.
float tiled(int x, int y, float cells, int octave) {
  const auto wrap = static_cast<int>(cells);
  const float f = cells / kSize;
  return stb_perlin_noise3(static_cast<float>(x) * f, static_cast<float>(y) * f,
                           static_cast<float>(octave) * 7.3f, wrap, wrap, 0);
}

float fractal(int x, int y) {
  return 0.6f * tiled(x, y, 4, 0) + 0.3f * tiled(x, y, 8, 1) + 0.1f * tiled(x, y, 16, 2);
}

TexturePtr paint(const char* name, int size, auto colorAt) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = t->height = size;
  t->repeat = true;
  t->rgba.resize(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec4 c = glm::clamp(colorAt(x, y), glm::vec4(0), glm::vec4(1));
      uint8_t* p = &t->rgba[static_cast<size_t>((y * size + x) * 4)];
      for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * 255));
    }
  return t;
}

// Basalt with glowing seams where the noise crosses zero.
glm::vec4 lavaRockAt(int x, int y) {
  const float n = fractal(x, y);
  const float seam = 1 - glm::smoothstep(0.0f, 0.09f, std::abs(tiled(x, y, 8, 3)));
  const glm::vec3 stone =
      glm::mix(glm::vec3(0.36f, 0.30f, 0.28f), glm::vec3(0.55f, 0.47f, 0.42f), n * 0.5f + 0.5f);
  return {glm::mix(stone, glm::vec3(1.0f, 0.55f, 0.15f), seam * 0.85f), 1};
}

// Grey rock under drifts of snow: the higher the noise, the deeper the snow.
glm::vec4 snowRockAt(int x, int y) {
  const float n = fractal(x, y);
  const float snow = glm::smoothstep(-0.1f, 0.15f, n);
  const glm::vec3 rock = glm::mix(glm::vec3(0.50f, 0.53f, 0.60f), glm::vec3(0.66f, 0.69f, 0.75f),
                                  tiled(x, y, 16, 4) * 0.5f + 0.5f);
  return {glm::mix(rock, glm::vec3(0.95f, 0.97f, 1.0f), snow), 1};
}

// Molten rock: bright cores in darker crust, stretched along the flow.
glm::vec4 lavaFlowAt(int x, int y) {
  const float n = 0.7f * tiled(x, y, 4, 5) + 0.3f * tiled(x, y, 16, 6);
  const float heat = glm::smoothstep(-0.3f, 0.4f, n);
  return {glm::mix(glm::vec3(0.55f, 0.10f, 0.03f), glm::vec3(1.0f, 0.82f, 0.35f), heat), 1};
}

// A flame bursting and dying back: frame 0 a spark, the middle frames a full flame, the last
// an ember.
TexturePtr flare(int frame) {
  const float life = static_cast<float>(frame) / (kFlareFrames - 1);
  const float size =
      std::sin(std::min(life * 1.4f, 1.0f) * 3.1415926f * 0.5f + 0.35f) * (1.1f - 0.6f * life);
  const std::string name = "Flare" + std::to_string(frame);
  return paint(name.c_str(), kFlareSize, [&](int x, int y) {
    const float u = (static_cast<float>(x) + 0.5f) / kFlareSize * 2 - 1;
    const float v = (static_cast<float>(y) + 0.5f) / kFlareSize * 2 - 1;
    // Taller than wide, pointed at the top (v = -1 is the top row).
    const float d = std::sqrt(u * u * 2.2f + (v + 0.15f) * (v + 0.15f) * (v < 0 ? 0.7f : 1.6f));
    const float a = glm::clamp(1 - d / std::max(size, 0.05f), 0.0f, 1.0f);
    const glm::vec3 c = glm::mix(glm::vec3(1.0f, 0.45f, 0.1f), glm::vec3(1.0f, 0.95f, 0.7f), a);
    return glm::vec4(c, a * a * (1 - 0.5f * life));
  });
}

}  // namespace

const TexturePtr& lavaRock() {
  static const TexturePtr t = paint("LavaRock", kSize, lavaRockAt);
  return t;
}
const TexturePtr& snowRock() {
  static const TexturePtr t = paint("SnowRock", kSize, snowRockAt);
  return t;
}
const TexturePtr& lavaFlow() {
  static const TexturePtr t = paint("LavaFlow", kSize, lavaFlowAt);
  return t;
}
const std::vector<TexturePtr>& flareFrames() {
  static const std::vector<TexturePtr> frames = [] {
    std::vector<TexturePtr> out;
    for (int i = 0; i < kFlareFrames; ++i) out.push_back(flare(i));
    return out;
  }();
  return frames;
}

}  // namespace tw::content::ambience
