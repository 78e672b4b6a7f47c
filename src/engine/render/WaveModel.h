#pragma once
// The waves of the water surface: a few long-crested sine swells of different lengths and
// headings. The water's vertex shader and the CPU sampler (buoyancy) evaluate exactly this
// table, so a floating object sits on the surface that is drawn.
//
// Precision: the track runs for tens of kilometres and games run for hours, so neither world
// coordinates nor time go into the shader raw. For a patch of water whose vertices are given
// relative to an origin, phaseAt() folds the origin and the time into one angle per wave on
// the CPU, in double precision; the shader then only adds k . local.
#include <array>

#include <glm/vec2.hpp>

namespace tw {

struct Wave {
  glm::vec2 k{0};    // wave vector: heading times 2 pi / wavelength
  float omega = 0;   // angular speed, radians per second
  float phase = 0;   // radians
  float weight = 0;  // share of the crest height; all weights sum to 1
};

class WaveModel {
 public:
  static constexpr int kCount = 4;
  static const std::array<Wave, kCount>& waves();

  // The angle of wave i at `origin` and `time`, wrapped into [0, 2 pi).
  static float phaseAt(int i, glm::dvec2 origin, double time);
  // Height above the rest level at a world point; crest is the tallest possible swell.
  static float height(double x, double z, double time, float crest);
};

}  // namespace tw
