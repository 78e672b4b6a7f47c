#include "engine/render/WaveModel.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace tw {

namespace {

struct Swell {
  float wavelength;
  glm::vec2 heading;
  float share;
  float phase;
};

// One long swell along the track, a cross swell and two shorter chops; the shortest still
// spans several water cells so the grid never aliases it.
constexpr std::array<Swell, WaveModel::kCount> kSwells{{
    {30.0f, {0.25f, 1.0f}, 1.00f, 0.0f},
    {18.0f, {1.0f, 0.4f}, 0.60f, 1.3f},
    {11.0f, {-0.7f, 1.0f}, 0.35f, 2.1f},
    {7.0f, {0.8f, -0.6f}, 0.18f, 4.4f},
}};

std::array<Wave, WaveModel::kCount> build() {
  std::array<Wave, WaveModel::kCount> out{};
  float total = 0;
  for (const Swell& s : kSwells) total += s.share;
  for (int i = 0; i < WaveModel::kCount; ++i) {
    const Swell& s = kSwells[i];
    const float k = glm::two_pi<float>() / s.wavelength;
    out[i].k = glm::normalize(s.heading) * k;
    // Deep-water speed, slowed a little: calm-looking water at this game's scale.
    out[i].omega = 0.8f * std::sqrt(9.81f * k);
    out[i].phase = s.phase;
    out[i].weight = s.share / total;
  }
  return out;
}

}  // namespace

const std::array<Wave, WaveModel::kCount>& WaveModel::waves() {
  static const std::array<Wave, kCount> table = build();
  return table;
}

float WaveModel::phaseAt(int i, glm::dvec2 origin, double time) {
  const Wave& w = waves()[i];
  const double a = w.k.x * origin.x + w.k.y * origin.y - w.omega * time + w.phase;
  const double twoPi = glm::two_pi<double>();
  double r = std::fmod(a, twoPi);
  if (r < 0) r += twoPi;
  return static_cast<float>(r);
}

float WaveModel::height(double x, double z, double time, float crest) {
  float h = 0;
  for (int i = 0; i < kCount; ++i)
    h += waves()[i].weight * crest * std::sin(phaseAt(i, {x, z}, time));
  return h;
}

}  // namespace tw
