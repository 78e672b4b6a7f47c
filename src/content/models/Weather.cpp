// Storms and sea hazards: whirlpools, breaking waves, lightning, rain and the tornado.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/ModelFamilies.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::hashRange;

constexpr float kPi = std::numbers::pi_v<float>;

// A shallow funnel whose faces are painted in three spiral arms of foam.
void whirlpool(MeshBuilder& b) {
  constexpr int kAround = 30, kRings = 7;
  constexpr float kRadius = 2.5f, kDepth = 1.2f;
  auto point = [](int ring, int k) {
    const float r = 0.25f + (kRadius - 0.25f) * static_cast<float>(ring) / kRings;
    const float a = 2 * kPi * static_cast<float>(k) / kAround;
    const float y = -kDepth * std::pow(1 - r / kRadius, 2.0f) + 0.05f;
    return glm::vec3(r * std::cos(a), y, r * std::sin(a));
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int k = 0; k < kAround; ++k) {
      const glm::vec3 a = point(ring, k), c = point(ring + 1, k), d = point(ring + 1, k + 1),
                      e = point(ring, k + 1);
      const float r = glm::length(glm::vec2(a.x, a.z));
      const float phase = 3 * (2 * kPi * static_cast<float>(k) / kAround) + 2.4f * std::log(r);
      const bool arm = std::fmod(phase + 60 * kPi, 2 * kPi) < 2.2f;
      const glm::vec4 color =
          arm ? pal::foam
              : pal::mix(pal::seaDeep, pal::waterTeal, static_cast<float>(ring) / kRings);
      b.triangle(a, e, d, color);
      b.triangle(a, d, c, color);
    }
  }
  b.cylinder(place({0, -kDepth + 0.04f, 0}, {0.55f, 0.04f, 0.55f}), 10, pal::seaDeep);
}

// A curling wall of water: the cross-section (in zy) rises, curls forward over the front and
// ends in a foam lip. `width` runs along x. Only the curl is foam: its back and the top of the
// crest are water, so a wave seen from behind reads as a swell, not as a white wall.
void curl(MeshBuilder& b, float width, float height, glm::vec4 water, glm::vec4 lipColour) {
  const float h = height;
  const MeshBuilder::Outline body{{-1.0f * h, 0},         {0.5f * h, 0},
                                  {0.35f * h, 0.3f * h},  {0.45f * h, 0.62f * h},
                                  {0.75f * h, 0.82f * h}, {0.55f * h, 1.0f * h},
                                  {0.05f * h, 0.98f * h}, {-0.35f * h, 0.75f * h}};
  b.extrude(place({0, 0, 0}, {1, 1, width}, {0, -90, 0}), body, water);
  const MeshBuilder::Outline lip{{0.56f * h, 0.8f * h},
                                 {0.85f * h, 0.8f * h},
                                 {0.64f * h, 1.05f * h},
                                 {0.5f * h, 1.03f * h},
                                 {0.52f * h, 0.92f * h}};
  b.extrude(place({0, 0, 0}, {1, 1, width * 1.02f}, {0, -90, 0}), lip, lipColour);
  b.extrude(place({0, 0, 0}, {1, 1, width * 1.01f}, {0, -90, 0}),
            {{-1.1f * h, -0.05f}, {0.6f * h, -0.05f}, {0.5f * h, 0.12f * h}, {-0.8f * h, 0.1f * h}},
            pal::waterLight);
}

// A breaking wave in a lane curls towards the boat that meets it.
void wave(MeshBuilder& b) {
  b.pushTransform(place({0, 0, 0}, glm::vec3(1), {0, 180, 0}));
  curl(b, 5.0f, 3.0f, pal::seaBlue, pal::foam);
  b.popTransform();
}

// The great wave that chases the boat: all lanes wide, with spray along the lip of its curl
// (ahead, over the boat), not on the crest's back where the camera looks down on it.
void chasingWave(MeshBuilder& b) {
  // The deep sea's colour: its back is what the camera sees, as it sees the sea around it.
  // Its lip is the crest's light water, not foam: seen from above all the way across the foot
  // of the screen, a foam lip read as a white wall. The spray lumps carry the foam.
  curl(b, 24.0f, 6.0f, pal::seaDeep, pal::seaBlue);
  for (int i = 0; i < 10; ++i) {
    const float x = -10.8f + 2.4f * static_cast<float>(i);
    parts::rock(b, {x, 6.0f + hashRange(121, i, 0, 0.4f), hashRange(122, i, 3.6f, 4.6f)},
                glm::vec3(hashRange(123, i, 0.5f, 0.9f)), pal::foam, 124 + i);
  }
}

void lightning(MeshBuilder& b) {
  const MeshBuilder::Outline bolt{{0.2f, 30},    {1.9f, 30},    {0.6f, 19},    {1.8f, 19.4f},
                                  {-0.3f, 8},    {0.7f, 8.5f},  {-1.0f, 0},    {-0.2f, 9.6f},
                                  {-1.3f, 9.2f}, {0.0f, 20.5f}, {-1.2f, 20.1f}};
  b.setGlow(1);
  parts::frontShape(b, {0, 0, 0}, bolt, 0.35f, pal::lightning);
  // The same bolt at right angles, so it has a body from every side.
  b.extrude(place({0, 0, 0}, {0.6f, 1, 0.3f}, {0, 90, 0}), bolt, pal::paintWhite);
  b.setGlow(0);
}

void rainDrop(MeshBuilder& b) {
  b.lathe(glm::mat4(1), {{0, -0.06f}, {0.045f, -0.045f}, {0.06f, 0.0f}, {0.03f, 0.12f}, {0, 0.26f}},
          6, pal::hex(0xbfe6ff));
}

void tornado(MeshBuilder& b) {
  std::vector<std::vector<glm::vec3>> rings;
  constexpr int kLevels = 9, kSides = 10;
  for (int i = 0; i <= kLevels; ++i) {
    const float t = static_cast<float>(i) / kLevels;
    const float r = 0.5f + 4.5f * t * t;
    const glm::vec3 c(1.2f * std::sin(t * 3.1f), 24 * t, 0.6f * std::cos(t * 2.3f) - 0.6f);
    std::vector<glm::vec3> ring;
    for (int k = 0; k < kSides; ++k) {
      const float a = 2 * kPi * static_cast<float>(k) / kSides + t * 2.0f;
      ring.push_back(c + glm::vec3(r * std::cos(a), 0, r * std::sin(a)));
    }
    rings.push_back(std::move(ring));
  }
  b.loft(glm::mat4(1), rings, true, true, pal::hex(0x8e969e));
  for (int i = 1; i < kLevels; i += 2) {
    const float t = static_cast<float>(i) / kLevels + 0.05f;
    const float r = 0.5f + 4.5f * t * t;
    const glm::vec3 c(1.2f * std::sin(t * 3.1f), 24 * t, 0.6f * std::cos(t * 2.3f) - 0.6f);
    b.torus(place(c), r + 0.1f, 0.3f + 0.2f * t, kSides, 3, pal::hex(0xc9ced3));
  }
  // Debris whirling around the foot.
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 6;
    const float r = hashRange(125, i, 1.8f, 3.2f);
    b.box(place({r * std::cos(a), hashRange(126, i, 0.8f, 5.0f), r * std::sin(a)},
                {0.5f, 0.2f, 0.9f}, {hashRange(127, i, 0, 90), hashRange(128, i, 0, 180), 0}),
          i % 2 ? pal::woodDark : pal::leafDark);
  }
  b.torus(place({0, 0.1f, 0}, {1, 0.4f, 1}), 1.6f, 0.5f, 12, 3, pal::foam);
}

}  // namespace

std::vector<ModelEntry> weatherModels() {
  return {{"Whirlpool", whirlpool}, {"Wave", wave},         {"ChasingWave", chasingWave},
          {"Lightning", lightning}, {"RainDrop", rainDrop}, {"Tornado", tornado}};
}

}  // namespace tw::models
