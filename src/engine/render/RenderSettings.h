#pragma once
// The look of the current scene: fog, ambient light and the world bend. Game code writes these
// (the day-night cycle fades the fog, the bend script swings the world); the renderer reads
// them. They belong to the scene: every scene load starts again from these defaults.
//
//   RenderSettings& rs = RenderSettings::ensure(world);
//   rs.fog = true; rs.fogColor = {0.6f, 0.7f, 0.8f, 1}; rs.fogDensity = 0.012f;
//   rs.bend = {offset.x, offset.y};
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tw {

class World;

struct RenderSettings {
  // Exponential-squared fog: a point d units away keeps exp(-(density * d)^2) of its colour.
  bool fog = false;
  glm::vec4 fogColor{0.62f, 0.74f, 0.86f, 1.0f};
  float fogDensity = 0.01f;

  glm::vec3 ambientLight{0.42f, 0.45f, 0.52f};

  // The world bend: every vertex moves by bend * (depth / bendDistance)^2 across the view,
  // where depth is its distance ahead of the camera. A material that carries its own
  // "_QOffset" vector bends by that instead.
  glm::vec2 bend{0};
  float bendDistance = 100.0f;

  // Drawable size of the last rendered frame; headless visibility tests use its aspect.
  glm::vec2 screenSize{540, 960};

  // The settings of this world's scene (made on first use).
  static RenderSettings& ensure(World& world);
};

}  // namespace tw
