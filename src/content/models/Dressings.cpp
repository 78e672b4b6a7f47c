// Track-piece dressings. Each covers one patch, z = 0 ... kPatchLength, and both sides of the
// river from its water's edge (|x| = kRiverHalfWidth) out to about 16 m beyond. Shapes that
// touch the ends of the piece are periodic in z, so consecutive pieces join without a seam.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/ModelFamilies.h"
#include "content/models/Models.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::hash01;
using parts::hashRange;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOuter = kRiverHalfWidth + 16.0f;  // how far out the dressings reach
constexpr int kRows = 8;                           // segments along the piece
constexpr float kRowLength = kPatchLength / kRows;

// Gentle ground undulation with a period of one piece along z.
float bump(float x, float z, float amount) {
  const float w = 2 * kPi * z / kPatchLength;
  return amount * (std::sin(2 * w + x * 0.7f) * 0.6f + std::sin(3 * w - x * 0.3f + 1.3f) * 0.4f);
}

struct BankPoint {
  float x, y;
  glm::vec4 color;
};

// One side's cross-section, from under the water out to the far edge, x measured outward.
void bankStrip(MeshBuilder& b, float side, const std::vector<BankPoint>& profile, float rough) {
  for (int row = 0; row < kRows; ++row) {
    const float z0 = kRowLength * static_cast<float>(row), z1 = z0 + kRowLength;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      const BankPoint &p = profile[i], &q = profile[i + 1];
      auto at = [&](const BankPoint& k, float z) {
        const float amount = k.y > 0.3f ? rough : 0.0f;
        return glm::vec3(side * k.x, k.y + bump(k.x, z, amount), z);
      };
      const glm::vec3 a = at(p, z0), c = at(q, z0), d = at(q, z1), e = at(p, z1);
      // Wind so both sides face up: the strip is mirrored for the left bank.
      if (side > 0) {
        b.triangle(a, e, d, p.color);
        b.triangle(a, d, c, q.color);
      } else {
        b.triangle(a, c, d, p.color);
        b.triangle(a, d, e, q.color);
      }
    }
  }
}

void riverBed(MeshBuilder& b, const glm::vec4& color) {
  b.box(place({0, -2.2f, kPatchLength / 2}, {2 * kRiverHalfWidth + 2, 0.2f, kPatchLength}), color);
}

void base(MeshBuilder& b) {
  riverBed(b, pal::hex(0x3f8f86));
  const std::vector<BankPoint> profile{
      {kRiverHalfWidth - 1.5f, -2.1f, pal::sandDark}, {kRiverHalfWidth, -0.2f, pal::sand},
      {kRiverHalfWidth + 1.5f, 0.7f, pal::earth},     {kRiverHalfWidth + 3.0f, 1.3f, pal::grass},
      {kRiverHalfWidth + 8.0f, 1.6f, pal::grass},     {kOuter, 2.4f, pal::grassDark}};
  for (float side : {-1.0f, 1.0f}) {
    bankStrip(b, side, profile, 0.25f);
    for (uint32_t i = 0; i < 10; ++i) {
      const uint32_t seed = side > 0 ? 100 + i : 200 + i;
      const float z = hashRange(seed, 1, 2, kPatchLength - 2);
      parts::rock(b, {side * hashRange(seed, 2, kRiverHalfWidth, kRiverHalfWidth + 1.6f), 0.1f, z},
                  glm::vec3(hashRange(seed, 3, 0.4f, 0.9f)), pal::stoneLight, seed);
      // Reeds at the water's edge.
      for (int r = 0; r < 3; ++r) {
        const float rz = z + 1.2f + 0.25f * static_cast<float>(r);
        b.cone(place({side * (kRiverHalfWidth + 0.8f + 0.2f * static_cast<float>(r)), 0.9f, rz},
                     {0.12f, 1.1f + 0.2f * static_cast<float>(r), 0.12f}, {side * 8.0f, 0, 0}),
               4, pal::grassDark);
      }
    }
  }
}

void alphaTree(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    for (uint32_t i = 0; i < 14; ++i) {
      const uint32_t seed = (side > 0 ? 300 : 400) + i;
      const float z = (static_cast<float>(i) + hashRange(seed, 1, 0.1f, 0.9f)) * kPatchLength / 14;
      const float x = side * hashRange(seed, 2, kRiverHalfWidth + 3.5f, kOuter - 2);
      const float h = hashRange(seed, 3, 6, 10);
      const glm::vec3 foot(x, 1.5f, z);
      if (hash01(seed, 4) < 0.55f)
        parts::pineTree(b, foot, h, seed);
      else
        parts::roundTree(b, foot, h * 0.8f, seed);
      if (hash01(seed, 5) < 0.5f)
        parts::bush(b, foot + glm::vec3(-side * 1.8f, 0.3f, 1.5f), 1.4f, seed + 50);
    }
  }
}

// The mountain walls: big faceted rocks piled along both banks, with snow on the high ones.
void rocks(MeshBuilder& b) {
  riverBed(b, pal::stoneDark);
  for (float side : {-1.0f, 1.0f}) {
    for (uint32_t i = 0; i < 8; ++i) {
      const uint32_t seed = (side > 0 ? 500 : 600) + i;
      const float z = kRowLength * (static_cast<float>(i) + 0.5f);
      const float h = hashRange(seed, 1, 9, 15);
      const glm::vec4 tone = hash01(seed, 2) < 0.5f ? pal::stone : pal::stoneBrown;
      parts::rock(b, {side * (kRiverHalfWidth + 6), h * 0.35f, z}, {11, h, 10}, tone, seed);
      parts::rock(b, {side * (kRiverHalfWidth + 11), h * 0.6f, z + 3}, {9, h * 1.1f, 9},
                  pal::mix(tone, pal::stoneDark, 0.3f), seed + 20);
      if (h > 12)
        parts::rock(b, {side * (kRiverHalfWidth + 11), h * 1.1f, z + 3}, {4.5f, 2.2f, 4.5f},
                    pal::paintWhite, seed + 40);
      parts::rock(b, {side * (kRiverHalfWidth + 0.6f), 0.2f, z + 2},
                  glm::vec3(hashRange(seed, 3, 1.2f, 2.2f)), pal::stoneLight, seed + 60);
    }
  }
}

void lavaPool(MeshBuilder& b, const glm::vec3& centre, float size, uint32_t seed) {
  MeshBuilder::Outline pool;
  for (int k = 0; k < 9; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / 9;
    const float r = size * hashRange(seed, k, 0.75f, 1.1f);
    pool.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  b.setGlow(1);
  b.extrude(place(centre, {1, 1, 0.2f}, {90, 0, 0}), pool, pal::lava);
  b.extrude(place(centre + glm::vec3(0, 0.05f, 0), {0.55f, 1, 0.55f * 0.2f}, {90, 0, 0}), pool,
            pal::lavaHot);
  b.setGlow(0);
  for (int k = 0; k < 5; ++k) {
    const float a = 2 * kPi * (static_cast<float>(k) + 0.3f) / 5;
    parts::rock(b, centre + glm::vec3(size * 1.15f * std::cos(a), 0.2f, size * 1.15f * std::sin(a)),
                glm::vec3(hashRange(seed, 20 + k, 0.9f, 1.6f)), pal::caveStone, seed + k);
  }
}

// A dark rock with glowing cracks: an ember core showing through a split shell.
void glowRock(MeshBuilder& b, const glm::vec3& centre, float size, uint32_t seed) {
  b.setGlow(1);
  b.icoSphere(place(centre, glm::vec3(size * 0.8f)), 0, pal::ember);
  b.setGlow(0);
  for (int k = 0; k < 3; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / 3;
    parts::rock(
        b, centre + glm::vec3(0.28f * size * std::cos(a), 0.1f * size, 0.28f * size * std::sin(a)),
        glm::vec3(size * 0.62f), pal::caveDeep, seed + k);
  }
}

// A glowing channel running the length of the piece beside the water, rimmed with dark rock.
void lavaChannel(MeshBuilder& b, float side) {
  const float x = side * (kRiverHalfWidth + 3.0f);
  b.setGlow(1);
  b.box(place({x, 0.3f, kPatchLength / 2}, {1.4f, 0.2f, kPatchLength}), pal::lava);
  b.box(place({x, 0.36f, kPatchLength / 2}, {0.5f, 0.2f, kPatchLength}), pal::lavaHot);
  b.setGlow(0);
  for (float edge : {-1.0f, 1.0f})
    b.box(place({x + edge * 1.0f, 0.35f, kPatchLength / 2}, {0.6f, 0.5f, kPatchLength}),
          pal::caveDeep);
}

void lava(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    lavaChannel(b, side);
    for (uint32_t i = 0; i < 3; ++i) {
      const uint32_t seed = (side > 0 ? 700 : 800) + i;
      const float z = kPatchLength * (static_cast<float>(i) + hashRange(seed, 1, 0.25f, 0.75f)) / 3;
      lavaPool(b, {side * hashRange(seed, 2, kRiverHalfWidth + 7, kOuter - 4), 0.8f, z},
               hashRange(seed, 3, 1.8f, 2.6f), seed);
      glowRock(b, {side * (kRiverHalfWidth + 1.0f), 0.4f, z + 6}, hashRange(seed, 4, 1.0f, 1.6f),
               seed + 30);
    }
  }
}

// The cave vault over the river: a rough arch of dark stone with hanging stalactites. The
// outline is offset per ring by a pattern that repeats every piece.
void cave(MeshBuilder& b) {
  constexpr int kArchPoints = 11;
  constexpr float kInner = kRiverHalfWidth + 4, kOuterR = kRiverHalfWidth + 13;
  std::vector<std::vector<glm::vec3>> rings;
  for (int row = 0; row <= kRows; ++row) {
    const float z = kRowLength * static_cast<float>(row);
    const uint32_t seed = 900 + static_cast<uint32_t>(row % kRows);
    std::vector<glm::vec3> ring;
    for (int k = 0; k < kArchPoints; ++k) {
      const float a = kPi * static_cast<float>(k) / (kArchPoints - 1);
      const float r = kInner + hashRange(seed, k, -0.8f, 0.8f);
      ring.emplace_back(r * std::cos(a), r * std::sin(a) * 0.8f, z);
    }
    for (int k = kArchPoints - 1; k >= 0; --k) {
      const float a = kPi * static_cast<float>(k) / (kArchPoints - 1);
      ring.emplace_back(kOuterR * std::cos(a), kOuterR * std::sin(a) * 0.85f, z);
    }
    rings.push_back(std::move(ring));
  }
  b.loft(glm::mat4(1), rings, false, false, pal::caveStone);
  for (uint32_t i = 0; i < 16; ++i) {
    const uint32_t seed = 950 + i;
    const float x = hashRange(seed, 1, -kRiverHalfWidth, kRiverHalfWidth);
    const float z = hashRange(seed, 2, 2, kPatchLength - 2);
    const float top = std::sqrt(std::max(0.0f, kInner * kInner - x * x)) * 0.8f;
    const float len = hashRange(seed, 3, 1.5f, 3.5f);
    b.cone(place({x, top - len * 0.5f + 0.4f, z}, {0.9f, len, 0.9f}, {180, 0, 0}), 5,
           pal::mix(pal::caveStone, pal::stone, hash01(seed, 4) * 0.5f));
  }
}

// Open sea: a faceted grid, every other triangle a shade lighter so the facets catch the eye.
void water(MeshBuilder& b) {
  constexpr int kCells = 12;
  constexpr float kHalf = kPatchLength / 2, kCell = kPatchLength / kCells;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const float x0 = -kHalf + kCell * static_cast<float>(i), z0 = kCell * static_cast<float>(j);
      const glm::vec3 a(x0, 0, z0), c(x0 + kCell, 0, z0), d(x0 + kCell, 0, z0 + kCell),
          e(x0, 0, z0 + kCell);
      const float shade = hash01(31, static_cast<uint32_t>(i * kCells + j)) * 0.25f;
      b.triangle(a, e, d, pal::mix(pal::seaBlue, pal::seaDeep, shade));
      b.triangle(a, d, c, pal::mix(pal::seaBlue, pal::waterTeal, 0.2f + shade));
    }
  }
}

}  // namespace

std::vector<ModelEntry> dressingModels() {
  return {{"base", base}, {"Alpha_tree", alphaTree}, {"Rocks", rocks}, {"Lava", lava},
          {"Cave", cave}, {"Water", water}};
}

}  // namespace tw::models
