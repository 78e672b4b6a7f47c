// Creatures of the water and the air. All face +z (towards where the boat sails, so the game
// turns them to face the boat) with their waterline at y = 0.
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
using parts::ovalBody;
using parts::rod;
using parts::sideShape;
using parts::topShape;

constexpr float kPi = std::numbers::pi_v<float>;

// Each row of the body gives z, the height of the centre, the half-width and the half-height; the
// zero sizes in the first and last rows close it to a point. At z = 0.8 the back reaches -0.3 +
// 0.62 = 0.32 above the water.
void shark(MeshBuilder& b) {
  // Mostly under water: the back breaks the surface and the fin stands tall above it.
  ovalBody(b,
           {{-2.3f, -0.35f, 0.0f, 0.0f},
            {-1.8f, -0.35f, 0.22f, 0.28f},
            {-0.6f, -0.3f, 0.6f, 0.55f},
            {0.8f, -0.3f, 0.72f, 0.62f},
            {1.8f, -0.35f, 0.5f, 0.42f},
            {2.4f, -0.42f, 0.0f, 0.0f}},
           8, pal::sharkGrey);
  // The belly is a second, narrower body set lower, so its colour shows only where it bulges
  // through the underside.
  ovalBody(b, {{-1.5f, -0.55f, 0, 0}, {0.2f, -0.6f, 0.55f, 0.35f}, {1.9f, -0.6f, 0, 0}}, 8,
           pal::belly);
  // The fin's foot at 0.1 is sunk into the back, which leaves no gap, and its tip stands at 1.55.
  sideShape(b, {0, 0.1f, 0}, {{-0.7f, 0}, {0.5f, 0}, {-0.4f, 1.4f}, {-0.75f, 1.45f}}, 0.12f,
            pal::sharkGrey);
  sideShape(b, {0, -0.35f, 0}, {{-2.1f, 0}, {-3.1f, 1.1f}, {-2.8f, 0}, {-3.0f, -0.8f}}, 0.1f,
            pal::sharkGrey);
  for (float s : {-1.0f, 1.0f})
    topShape(b, {s * 0.6f, -0.55f, 0.6f}, {{0, 0.3f}, {s * 1.0f, -0.5f}, {0, -0.2f}}, 0.06f,
             pal::sharkGrey);
  parts::eyes(b, {0, -0.15f, 1.85f}, 0.7f, 0.1f);
  b.box(place({0, -0.6f, 2.05f}, {0.5f, 0.05f, 0.4f}, {-10, 0, 0}), pal::hex(0x7a2a33));
}

// Built like the shark, from a body, a pale belly pushing through below and flat fins. The side
// fins multiply their outline's x by the side, so one shape serves both.
void whale(MeshBuilder& b) {
  ovalBody(b,
           {{-5.5f, 0.0f, 0.0f, 0.0f},
            {-4.8f, -0.1f, 0.35f, 0.35f},
            {-3.0f, -0.2f, 1.1f, 1.0f},
            {-0.5f, -0.2f, 1.8f, 1.5f},
            {2.0f, -0.1f, 1.9f, 1.55f},
            {4.2f, -0.2f, 1.6f, 1.3f},
            {5.4f, -0.4f, 0.9f, 0.8f},
            {5.6f, -0.5f, 0.0f, 0.0f}},
           10, pal::whaleBlue);
  ovalBody(b, {{-2.5f, -1.0f, 0, 0}, {1.5f, -1.0f, 1.5f, 0.7f}, {5.0f, -0.8f, 0, 0}}, 8,
           pal::belly);
  topShape(b, {0, 0, -5.4f},
           {{0, 0.2f}, {1.9f, -0.6f}, {2.2f, -1.1f}, {0, -0.5f}, {-2.2f, -1.1f}, {-1.9f, -0.6f}},
           0.15f, pal::whaleBlue);
  for (float s : {-1.0f, 1.0f})
    topShape(b, {s * 1.6f, -0.9f, 2.2f},
             {{0, 0.6f}, {s * 1.6f, -1.4f}, {s * 0.4f, -0.8f}, {0, -0.4f}}, 0.12f, pal::whaleBlue);
  sideShape(b, {0, 1.2f, -2.0f}, {{-0.3f, 0}, {0.5f, 0}, {-0.5f, 0.6f}}, 0.12f, pal::whaleBlue);
  parts::eyes(b, {0, -0.2f, 4.6f}, 2.75f, 0.2f);
  b.cylinder(place({0, 1.33f, 3.3f}, {0.3f, 0.06f, 0.3f}), 6, pal::seaDeep);
}

// The tail flukes that stand out of the water while the body is below.
void whaleFin(MeshBuilder& b) {
  // The stalk starts 0.8 under water so its cut end stays below the surface. The flukes share its
  // upper end point, and the two have to move together.
  rod(b, {0, -0.8f, 0}, {0, 1.6f, -0.3f}, 0.7f, 6, pal::whaleBlue);
  parts::frontShape(b, {0, 1.6f, -0.3f},
                    {{0, -0.1f},
                     {1.2f, 0.6f},
                     {2.1f, 1.4f},
                     {1.3f, 1.1f},
                     {0, 0.55f},
                     {-1.3f, 1.1f},
                     {-2.1f, 1.4f},
                     {-1.2f, 0.6f}},
                    0.18f, pal::whaleBlue);
  b.torus(place({0, 0, -0.2f}, {1, 0.3f, 1}), 0.8f, 0.15f, 12, 3, pal::foam);
}

// A tentacle curling out and up from the mantle, tapering to a point.
void tentacle(MeshBuilder& b, float angle, uint32_t seed) {
  // Angle 0 points along +z. This is a unit vector at right angles to the vertical, so its cross
  // product with up also has length 1 and can serve as the sideways axis without normalising.
  const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
  std::vector<std::vector<glm::vec3>> rings;
  constexpr int kSegments = 6;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    // The sideways wave starts at a phase given by the seed, so neighbouring arms bend
    // differently. The root is shifted too: seed 2 moves it by 0.6 * sin(2), about 0.55.
    const float curl = 0.6f * std::sin(t * kPi * 1.2f + static_cast<float>(seed));
    // From root to tip the arm goes from 0.6 to 2.6 away from the centre. Its height dips slightly
    // from 0.2, then climbs to 1.1, because the squared term overtakes the linear one.
    const glm::vec3 c = out * (0.6f + 2.0f * t) + glm::vec3(0, 0.2f + 1.2f * t * t - 0.3f * t, 0) +
                        glm::cross(out, glm::vec3(0, 1, 0)) * curl;
    // The radius shrinks from 0.34 to 0.02 and stops short of zero, so the last ring still has
    // some size.
    const float r = 0.32f * (1 - t) + 0.02f;
    std::vector<glm::vec3> ring;
    for (int k = 0; k < 5; ++k) {
      // The five points circle in the plane of up and sideways, which always faces straight out
      // from the body, even where the arm curls.
      const float a = 2 * kPi * static_cast<float>(k) / 5;
      ring.push_back(c + r * (std::cos(a) * glm::vec3(0, 1, 0) +
                              std::sin(a) * glm::cross(out, glm::vec3(0, 1, 0))));
    }
    rings.push_back(std::move(ring));
  }
  b.loft(glm::mat4(1), rings, true, true, pal::octopus);
}

void octopus(MeshBuilder& b) {
  b.uvSphere(place({0, 2.0f, -0.3f}, {2.4f, 2.8f, 2.6f}), 10, 6, pal::octopus);
  b.uvSphere(place({0, 0.6f, 0}, {2.0f, 1.2f, 2.0f}), 10, 4,
             pal::mix(pal::octopus, pal::pink, 0.3f));
  // The half step puts the first arm at 22.5 degrees, so two arms flank the face and none points
  // straight ahead. The index doubles as the seed.
  for (int i = 0; i < 8; ++i) tentacle(b, 2 * kPi * (static_cast<float>(i) + 0.5f) / 8, i);
  for (float s : {-1.0f, 1.0f}) {
    b.icoSphere(place({s * 0.5f, 1.7f, 0.85f}, glm::vec3(0.55f)), 1, pal::paintWhite);
    // The pupil is smaller but set further forward, so it pokes about 0.08 out of the white of the
    // eye.
    b.icoSphere(place({s * 0.5f, 1.7f, 1.08f}, glm::vec3(0.25f)), 0, pal::eye);
  }
  for (int i = 0; i < 5; ++i)
    b.icoSphere(place({-0.6f + 0.3f * static_cast<float>(i),
                       2.6f + 0.15f * static_cast<float>(i % 2), 0.72f},
                      glm::vec3(0.14f)),
                0, pal::pink);
}

void crocodile(MeshBuilder& b) {
  ovalBody(b,
           {{-2.8f, 0.0f, 0.0f, 0.0f},
            {-2.2f, 0.0f, 0.15f, 0.12f},
            {-1.0f, 0.0f, 0.5f, 0.3f},
            {0.4f, 0.05f, 0.7f, 0.38f},
            {1.2f, 0.05f, 0.45f, 0.3f},
            {2.3f, 0.0f, 0.28f, 0.18f},
            {2.6f, 0.0f, 0.0f, 0.0f}},
           8, pal::crocGreen);
  // Scutes down the back and tail.
  for (int i = 0; i < 8; ++i) {
    const float z = -2.1f + 0.42f * static_cast<float>(i);
    // The last three scutes, from z = 0 forward, sit higher because the back is higher there: its
    // top is 0.43 at z = 0.4 against 0.3 at z = -1.0.
    const float h = i < 5 ? 0.3f : 0.38f;
    b.cone(place({0, h, z}, {0.18f, 0.22f, 0.3f}), 4,
           pal::mix(pal::crocGreen, pal::leafDark, 0.5f));
  }
  for (float s : {-1.0f, 1.0f}) {
    for (float z : {-0.4f, 0.9f})
      b.box(place({s * 0.75f, -0.15f, z}, {0.35f, 0.2f, 0.45f}, {0, s * 20, 0}), pal::crocGreen);
    b.icoSphere(place({s * 0.25f, 0.36f, 1.35f}, glm::vec3(0.22f)), 0, pal::crocGreen);
    // The yellow ball is moved up, out and forward from the green bump, so it shows on the front
    // of it and not inside.
    b.icoSphere(place({s * 0.27f, 0.42f, 1.42f}, glm::vec3(0.1f)), 0, pal::paintYellow);
    for (int t = 0; t < 4; ++t)
      b.cone(place({s * 0.24f, -0.12f, 1.6f + 0.22f * static_cast<float>(t)}, {0.07f, 0.14f, 0.07f},
                   {180, 0, 0}),
             3, pal::paintWhite);
  }
}

// The half-width drops from 0.25 to 0.1 between z = 1.1 and 1.25, and this sudden step is what
// forms the beak. The tail's centre is raised to 0.15, and the flukes are set at nearly that
// height.
void dolphin(MeshBuilder& b) {
  ovalBody(b,
           {{-1.6f, 0.15f, 0.0f, 0.0f},
            {-1.3f, 0.12f, 0.12f, 0.14f},
            {-0.4f, 0.0f, 0.38f, 0.42f},
            {0.5f, 0.05f, 0.42f, 0.45f},
            {1.1f, 0.02f, 0.25f, 0.28f},
            {1.25f, -0.05f, 0.1f, 0.1f},
            {1.6f, -0.07f, 0.0f, 0.0f}},
           8, pal::dolphin);
  ovalBody(b, {{-0.6f, -0.18f, 0, 0}, {0.4f, -0.22f, 0.3f, 0.26f}, {1.2f, -0.1f, 0, 0}}, 6,
           pal::belly);
  sideShape(b, {0, 0.35f, 0}, {{-0.4f, 0}, {0.3f, 0}, {-0.4f, 0.5f}}, 0.08f, pal::dolphin);
  topShape(b, {0, 0.14f, -1.5f}, {{0, 0.1f}, {0.6f, -0.35f}, {0, -0.15f}, {-0.6f, -0.35f}}, 0.06f,
           pal::dolphin);
  for (float s : {-1.0f, 1.0f})
    topShape(b, {s * 0.38f, -0.18f, 0.5f}, {{0, 0.15f}, {s * 0.45f, -0.35f}, {0, -0.15f}}, 0.05f,
             pal::dolphin);
  parts::eyes(b, {0, 0.08f, 1.0f}, 0.48f, 0.08f);
}

// The dove flies over the boat in coin stretches, with an olive sprig in its beak.
void dove(MeshBuilder& b) {
  // The origin is in the middle of the body, not at a waterline, so whoever places the dove sets
  // its flying height.
  ovalBody(b,
           {{-0.45f, 0.05f, 0.0f, 0.0f},
            {-0.3f, 0.02f, 0.12f, 0.1f},
            {0.0f, 0.0f, 0.18f, 0.17f},
            {0.22f, 0.05f, 0.14f, 0.14f},
            {0.32f, 0.12f, 0.0f, 0.0f}},
           8, pal::paintWhite);
  b.icoSphere(place({0, 0.16f, 0.3f}, glm::vec3(0.2f)), 1, pal::paintWhite);
  b.cone(place({0, 0.14f, 0.44f}, {0.06f, 0.12f, 0.06f}, {90, 0, 0}), 4, pal::beak);
  for (float s : {-1.0f, 1.0f}) {
    // Both wings start at x = 0 inside the body, so they meet there without a gap.
    topShape(b, {0, 0.1f, 0},
             {{0, 0.15f},
              {s * 0.35f, 0.12f},
              {s * 0.62f, 0.02f},
              {s * 0.55f, -0.12f},
              {s * 0.3f, -0.1f},
              {0, -0.1f}},
             0.03f, pal::canvas);
    b.icoSphere(place({s * 0.06f, 0.2f, 0.38f}, glm::vec3(0.04f)), 0, pal::eye);
  }
  topShape(b, {0, 0.05f, -0.4f}, {{0, 0.05f}, {0.14f, -0.18f}, {-0.14f, -0.18f}}, 0.03f,
           pal::paintWhite);
  // The twig starts at the beak's tip and runs out to one side; the three leaves are spaced along
  // it, so all of them have to move with the beak.
  rod(b, {0.02f, 0.12f, 0.47f}, {0.18f, 0.08f, 0.52f}, 0.015f, 3, pal::woodDark);
  for (int i = 0; i < 3; ++i)
    b.icoSphere(place({0.08f + 0.05f * static_cast<float>(i), 0.08f, 0.5f}, {0.05f, 0.03f, 0.08f}),
                0, pal::leaf);
}

}  // namespace

// The raised tail is a model of its own beside the full whale, so either can be used without the
// other.
std::vector<ModelEntry> creatureModels() {
  return {{"Shark", shark},     {"Whale", whale},         {"WhaleFin", whaleFin},
          {"Octopus", octopus}, {"Crocodile", crocodile}, {"Dolphin", dolphin},
          {"Dove", dove}};
}

}  // namespace tw::models
