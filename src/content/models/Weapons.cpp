// The boat's weapons and what they shoot. Projectiles point along +z, the way they fly.
#include "content/models/ModelFamilies.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::beam;
using parts::rod;
using parts::sideShape;

// Shaft, head and fletching, scaled by length so the arrow and the bolt share one design.
void shaft(MeshBuilder& b, float length, float thickness, const glm::vec4& wood,
           const glm::vec4& fletch) {
  const float half = length / 2;
  rod(b, {0, 0, -half}, {0, 0, half - 0.12f * length}, thickness, 5, wood);
  b.cone(parts::span({0, 0, half - 0.14f * length}, {0, 0, half}, thickness * 3, thickness * 3), 4,
         pal::metal);
  for (float roll : {0.0f, 120.0f, 240.0f}) {
    b.pushTransform(place({0, 0, 0}, glm::vec3(1), {0, 0, roll}));
    sideShape(b, {0, 0, 0},
              {{-half, 0},
               {-half + 0.2f * length, 0},
               {-half + 0.06f * length, thickness * 3.5f},
               {-half - 0.02f * length, thickness * 3.5f}},
              0.02f * length, fletch);
    b.popTransform();
  }
}

void arrow(MeshBuilder& b) {
  shaft(b, 1.2f, 0.05f, pal::woodLight, pal::paintRed);
}
void ballistaBolt(MeshBuilder& b) {
  shaft(b, 2.0f, 0.12f, pal::wood, pal::woodDark);
}

void cannonBall(MeshBuilder& b) {
  b.icoSphere(place({0, 0, 0}, glm::vec3(0.5f)), 2, pal::paintBlack);
}

// The ballista frame that stands on the deck: a stock along z with two bow arms and a string.
void ballista(MeshBuilder& b) {
  b.box(place({0, 0.3f, 0}, {0.5f, 0.6f, 0.5f}), pal::woodDark);
  b.box(place({0, 0.7f, 0}, {0.24f, 0.2f, 1.8f}), pal::wood);
  for (float s : {-1.0f, 1.0f}) {
    beam(b, {0, 0.7f, 0.6f}, {s * 0.55f, 0.72f, 0.5f}, 0.1f, pal::woodDark);
    beam(b, {s * 0.55f, 0.72f, 0.5f}, {s * 0.95f, 0.74f, 0.15f}, 0.09f, pal::woodDark);
    rod(b, {s * 0.95f, 0.74f, 0.15f}, {0, 0.74f, -0.7f}, 0.025f, 3, pal::rope);
  }
  b.cylinder(place({0, 0.7f, -0.85f}, {0.1f, 0.5f, 0.1f}, {0, 0, 90}), 6, pal::metalDark);
}

// A bronze cannon on a wooden carriage, muzzle along +z.
void cannon(MeshBuilder& b) {
  b.box(place({0, 0.3f, -0.1f}, {0.7f, 0.3f, 1.1f}), pal::wood);
  for (float s : {-1.0f, 1.0f})
    for (float z : {-0.45f, 0.3f})
      b.cylinder(place({s * 0.38f, 0.2f, z}, {0.38f, 0.08f, 0.38f}, {0, 0, 90}), 8, pal::woodDark);
  b.pushTransform(place({0, 0.65f, 0}, glm::vec3(1), {80, 0, 0}));
  b.lathe(glm::mat4(1),
          {{0, -0.55f},
           {0.2f, -0.55f},
           {0.26f, -0.4f},
           {0.2f, 0.5f},
           {0.24f, 0.62f},
           {0.12f, 0.66f},
           {0.12f, 0.6f},
           {0, 0.6f}},
          10, pal::goldDark);
  b.popTransform();
}

}  // namespace

std::vector<ModelEntry> weaponModels() {
  return {{"Arrow", arrow},
          {"BallistaBolt", ballistaBolt},
          {"CannonBall", cannonBall},
          {"Ballista", ballista},
          {"Cannon", cannon}};
}

}  // namespace tw::models
