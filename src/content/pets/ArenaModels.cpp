#include "content/pets/ArenaModels.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "engine/render/MeshBuilder.h"

namespace tw::content::pets {
namespace {

namespace pal = tw::palette;
namespace parts = tw::models::parts;

constexpr float kPostStep = 2.9f;
constexpr float kPostHeight = 1.3f;
constexpr float kGateHalf = 2.2f;  // the open gap at the front, where the camera looks in

template <void (*Build)(MeshBuilder&)>
MeshPtr cached(const char* name) {
  static const MeshPtr mesh = [name] {
    MeshBuilder b;
    Build(b);
    return b.buildShared(name);
  }();
  return mesh;
}

void meadow(MeshBuilder& b) {
  // The field beyond the fence, a shade darker, then the meadow itself a little above it.
  b.box(place({0, -0.3f, 10}, {160, 0.5f, 140}), pal::grassDark);
  b.box(place({0, -0.1f, 0}, {2 * kFenceHalf + 1, 0.2f, 2 * kFenceHalf + 1}), pal::grass);
  // A worn path from the gate to the barn.
  for (int i = 0; i < 24; ++i) {
    const float z = -kFenceHalf - 3 + static_cast<float>(i) * 1.7f;
    const float x = 0.5f * std::sin(static_cast<float>(i) * 0.4f);
    b.cylinder(place({x, 0.01f, z}, {2.4f, 0.04f, 2.6f}), 10, pal::sandDark);
  }
  // Patches of lusher grass, so the meadow is not one flat colour.
  for (uint32_t i = 0; i < 18; ++i) {
    const float x = parts::hashRange(800 + i, 1, -kFenceHalf + 2, kFenceHalf - 2);
    const float z = parts::hashRange(800 + i, 2, -kFenceHalf + 2, kFenceHalf - 2);
    const float r = parts::hashRange(800 + i, 3, 2, 4.5f);
    if (std::abs(x) < r + 1.3f) continue;
    b.cylinder(place({x, 0.005f, z}, {r * 2, 0.02f, r * 1.6f}), 9, pal::hex(0x93d46a));
  }
  // Flowers scattered in tufts.
  const glm::vec4 petals[] = {pal::paintWhite, pal::paintYellow, pal::pink, pal::hex(0xb48be0)};
  for (uint32_t i = 0; i < 70; ++i) {
    const float x = parts::hashRange(900 + i, 1, -kFenceHalf + 0.5f, kFenceHalf - 0.5f);
    const float z = parts::hashRange(900 + i, 2, -kFenceHalf + 0.5f, kFenceHalf - 0.5f);
    if (std::abs(x) < 1.8f) continue;  // not on the path
    b.cylinder(place({x, 0.12f, z}, {0.06f, 0.24f, 0.06f}), 3, pal::leafDark);
    b.icoSphere(place({x, 0.27f, z}, glm::vec3(0.22f)), 0, petals[i % 4]);
  }
  // Tufts of taller grass.
  for (uint32_t i = 0; i < 40; ++i) {
    const float x = parts::hashRange(700 + i, 1, -kFenceHalf, kFenceHalf);
    const float z = parts::hashRange(700 + i, 2, -kFenceHalf, kFenceHalf);
    b.cone(place({x, 0.2f, z}, {0.5f, 0.5f, 0.5f}), 4, pal::leaf);
  }
  // A water trough by the right fence.
  b.box(place({kFenceHalf - 2.2f, 0.35f, 5}, {1.2f, 0.7f, 3.2f}), pal::wood);
  b.box(place({kFenceHalf - 2.2f, 0.68f, 5}, {0.9f, 0.06f, 2.9f}), pal::waterLight);
}

void fence(MeshBuilder& b) {
  const float h = kFenceHalf + 0.4f;
  const int steps = static_cast<int>(std::round(2 * h / kPostStep));
  // A point along one side: 0 front (the gate's), 1 back, 2 left, 3 right.
  const auto along = [h](int side, float u, float y) {
    switch (side) {
      case 0:
        return glm::vec3(u, y, -h);
      case 1:
        return glm::vec3(u, y, h);
      case 2:
        return glm::vec3(-h, y, u);
      default:
        return glm::vec3(h, y, u);
    }
  };
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i <= steps; ++i) {
      const float u = -h + static_cast<float>(i) * (2 * h / static_cast<float>(steps));
      if (side == 0 && std::abs(u) < kGateHalf) continue;
      const glm::vec3 at = along(side, u, 0);
      b.box(place(at + glm::vec3(0, kPostHeight * 0.5f, 0), {0.3f, kPostHeight, 0.3f}), pal::wood);
      b.cone(place(at + glm::vec3(0, kPostHeight + 0.1f, 0), {0.32f, 0.2f, 0.32f}), 4,
             pal::woodDark);
    }
    for (float y : {0.55f, 1.05f}) {
      const auto rail = [&](float from, float to) {
        b.box(parts::span(along(side, from, y), along(side, to, y), 0.14f, 0.1f), pal::woodLight);
      };
      if (side == 0) {
        rail(-h, -kGateHalf - 0.3f);
        rail(kGateHalf + 0.3f, h);
      } else {
        rail(-h, h);
      }
    }
  }
  // The gate posts stand taller and carry a sign board.
  for (float s : {-1.0f, 1.0f})
    b.box(place({s * (kGateHalf + 0.2f), 1.1f, -h}, {0.4f, 2.2f, 0.4f}), pal::woodDark);
  b.box(place({0, 2.05f, -h}, {2 * kGateHalf + 0.9f, 0.5f, 0.15f}), pal::woodLight);
}

void barn(MeshBuilder& b) {
  constexpr float w = 9, d = 7, wall = 4.2f, roof = 3.4f;
  const glm::vec4 red = pal::hex(0xb8382c), trim = pal::paintWhite;
  b.box(place({0, wall * 0.5f, 0}, {w, wall, d}), red);
  // Gable ends and the roof, its ridge along z.
  // The gable stops short of the roof boards, so the two never fight over the same depth.
  const MeshBuilder::Outline gable = {{-w / 2 + 0.1f, 0}, {0, roof - 0.2f}, {w / 2 - 0.1f, 0}};
  b.extrude(place({0, wall, 0}, {1, 1, d}), gable, red);
  for (float s : {-1.0f, 1.0f}) {
    const float len = std::sqrt((w / 2) * (w / 2) + roof * roof) + 0.4f;
    const float ang = glm::degrees(std::atan2(roof, w / 2));
    b.box(place({s * w / 4, wall + roof / 2 + 0.12f, 0}, {len, 0.25f, d + 0.6f}, {0, 0, -s * ang}),
          pal::stoneDark);
  }
  // The doors face the meadow (-z), white cross-braced.
  const float front = -d / 2 - 0.05f;
  b.box(place({0, 1.5f, front}, {3.2f, 3, 0.1f}), pal::woodDark);
  for (float s : {-1.0f, 1.0f}) {
    b.box(place({s * 0.8f, 1.5f, front - 0.06f}, {1.5f, 2.9f, 0.06f}), red);
    b.box(parts::span({s * 0.1f, 0.1f, front - 0.1f}, {s * 1.5f, 2.9f, front - 0.1f}, 0.16f, 0.04f),
          trim);
  }
  b.box(place({0, 3.0f, front - 0.1f}, {3.4f, 0.18f, 0.05f}), trim);
  // Hay loft window and the trim of the corners.
  b.box(place({0, wall + 1.1f, front}, {1.4f, 1.2f, 0.1f}), pal::woodDark);
  b.box(place({0, wall + 1.1f, front - 0.05f}, {1.6f, 0.14f, 0.05f}), trim);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      b.box(place({sx * w / 2, wall / 2, sz * d / 2}, {0.2f, wall, 0.2f}), trim);
}

void grove(MeshBuilder& b) {
  // Trees round the back and the sides, leaving the front open to the camera.
  for (uint32_t i = 0; i < 26; ++i) {
    const float a = glm::radians(parts::hashRange(500 + i, 1, -70, 250));
    const float r = parts::hashRange(500 + i, 2, kFenceHalf + 5, kFenceHalf + 14);
    const glm::vec3 foot(std::cos(a) * r, 0, std::sin(a) * r + 4);
    if (foot.z < -kFenceHalf + 2) continue;                         // the camera's side
    if (std::abs(foot.x) < 8 && foot.z > kFenceHalf + 2) continue;  // the barn's place
    const float h = parts::hashRange(500 + i, 3, 5, 9);
    if (parts::hash01(500 + i, 4) < 0.5f)
      parts::pineTree(b, foot, h, 500 + i);
    else
      parts::roundTree(b, foot, h * 0.85f, 500 + i);
  }
  for (uint32_t i = 0; i < 14; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float z = parts::hashRange(600 + i, 1, -kFenceHalf, kFenceHalf + 6);
    parts::bush(b, {side * (kFenceHalf + parts::hashRange(600 + i, 2, 1.5f, 3.5f)), 0.4f, z},
                parts::hashRange(600 + i, 3, 1.0f, 1.8f), 600 + i);
  }
  // Hay bales by the barn.
  const glm::vec4 hay = pal::hex(0xe2c25a);
  const glm::vec3 bales[] = {{6.5f, 0.6f, kFenceHalf + 3},
                             {7.9f, 0.6f, kFenceHalf + 3.6f},
                             {7.1f, 1.7f, kFenceHalf + 3.3f}};
  for (const glm::vec3& at : bales) {
    b.cylinder(place(at, {1.2f, 1.3f, 1.2f}, {0, 0, 90}), 10, hay);
    b.cylinder(place(at, {1.22f, 0.12f, 1.22f}, {0, 0, 90}), 10, pal::hex(0xb8962f));
  }
}

// The bar is lit by itself: it reads the same from every side of the sun.
void barTrack(MeshBuilder& b) {
  b.setGlow(1);
  b.box(place({0, 0, 0}, {1.06f, 0.3f, 0.04f}), pal::hex(0x14283a));
}

void barFill(MeshBuilder& b) {
  b.setGlow(1);
  b.box(place({0, 0, -0.03f}, {1, 0.2f, 0.03f}), pal::paintWhite);
}

}  // namespace

MeshPtr meadowModel() {
  return cached<meadow>("ArenaMeadow");
}
MeshPtr fenceModel() {
  return cached<fence>("ArenaFence");
}
MeshPtr barnModel() {
  return cached<barn>("ArenaBarn");
}
MeshPtr groveModel() {
  return cached<grove>("ArenaGrove");
}
MeshPtr barTrackModel() {
  return cached<barTrack>("PetBarTrack");
}
MeshPtr barFillModel() {
  return cached<barFill>("PetBarFill");
}

}  // namespace tw::content::pets
