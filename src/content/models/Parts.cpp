/*
 * Turns points, sizes and seeds into primitives added to a caller's mesh builder. Beams and rods
 * get their placement from span(), while trees and bushes are put together from primitives and
 * rock(). Variation comes from hash01(), which keeps no state, so the same arguments give the same
 * shape whatever was built before. Within one seed, different index values give separate draws,
 * and reusing an index repeats its number.
 */
#include "content/models/Parts.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models::parts {

namespace pal = tw::palette;

glm::mat4 span(const glm::vec3& a, const glm::vec3& c, float width, float depth) {
  const glm::vec3 axis = c - a;
  const float length = glm::length(axis);
  // Coincident points have no direction, so y falls back to up instead of dividing by zero; the
  // length column is then zero and the shape is flat.
  const glm::vec3 y = length > 0 ? axis / length : glm::vec3(0, 1, 0);
  // The cross product with a near-parallel reference would be close to zero and its normalised
  // result unstable, so steep axes use +z instead of up. For an axis along +z, x becomes (1, 0, 0)
  // and z becomes (0, -1, 0): width runs sideways, depth vertically.
  const glm::vec3 ref = std::abs(y.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 x = glm::normalize(glm::cross(ref, y));
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(1);
  m[0] = glm::vec4(x * width, 0);
  m[1] = glm::vec4(y * length, 0);
  m[2] = glm::vec4(z * depth, 0);
  m[3] = glm::vec4((a + c) * 0.5f, 1);
  return m;
}

void beam(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c, float width,
          const glm::vec4& color) {
  b.box(span(a, c, width, width), color);
}

void rod(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c, float diameter, int sides,
         const glm::vec4& color) {
  b.cylinder(span(a, c, diameter, diameter), sides, color);
}

float hash01(uint32_t seed, uint32_t index) {
  // Unsigned arithmetic wraps by definition, which the mixing relies on. Changing a constant here
  // reshapes everything placed by seed.
  uint32_t h = seed * 0x9e3779b9u ^ (index + 0x7f4a7c15u) * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly. Both ends are reachable: 0xffffff gives exactly 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float hashRange(uint32_t seed, uint32_t index, float lo, float hi) {
  return lo + (hi - lo) * hash01(seed, index);
}

void ovalBody(MeshBuilder& b, const std::vector<glm::vec4>& sections, int sides,
              const glm::vec4& color) {
  std::vector<std::vector<glm::vec3>> rings;
  for (const glm::vec4& s : sections) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
      // Point 0 is the top of the oval and a quarter turn later comes the +x side. Each ring has
      // the same number of points at the same angles, so neighbouring rings match point for point.
      ring.emplace_back(s.z * std::sin(a), s.y + s.w * std::cos(a), s.x);
    }
    rings.push_back(std::move(ring));
  }
  b.loft(glm::mat4(1), rings, true, true, color);
}

void rock(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color,
          uint32_t seed) {
  // Marked before the sphere is added, so the jitter starts at this rock and leaves earlier
  // geometry alone.
  const size_t from = b.mark();
  const float turn = hashRange(seed, 0, 0, 360);
  b.icoSphere(place(centre, size, {0, turn, 0}), 1, color);
  // Scaled by the thinnest side so flat rocks keep their shape: size (1, 0.7, 1) moves by 0.084.
  b.jitter(from, 0.12f * std::min({size.x, size.y, size.z}), seed);
}

void pineTree(MeshBuilder& b, const glm::vec3& base, float height, uint32_t seed) {
  const float w = height * 0.42f;
  b.cylinder(place(base + glm::vec3(0, height * 0.12f, 0), {w * 0.18f, height * 0.24f, w * 0.18f}),
             6, pal::bark);
  const glm::vec4 green = pal::mix(pal::pine, pal::leafDark, hash01(seed, 1));
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    // Tiers are 1, 0.75 and 0.5 of the full width. They rise by 0.2 of the height but are 0.42
    // tall, so neighbours overlap.
    const float tierW = w * (1.0f - 0.25f * t);
    b.cone(place(base + glm::vec3(0, height * (0.38f + 0.2f * t), 0),
                 {tierW, height * 0.42f, tierW}, {0, hashRange(seed, 2 + tier, 0, 60), 0}),
           7, green);
  }
}

void roundTree(MeshBuilder& b, const glm::vec3& base, float height, uint32_t seed) {
  const float w = height * 0.55f;
  b.frustum(place(base + glm::vec3(0, height * 0.25f, 0), {w * 0.2f, height * 0.5f, w * 0.2f}), 6,
            0.7f, pal::bark);
  const glm::vec4 green = pal::mix(pal::leaf, pal::grassDark, hash01(seed, 1));
  rock(b, base + glm::vec3(0, height * 0.68f, 0), {w, height * 0.55f, w}, green, seed);
  rock(b, base + glm::vec3(w * 0.25f, height * 0.55f, -w * 0.1f), glm::vec3(w * 0.6f),
       pal::mix(green, pal::leafDark, 0.4f), seed + 7);
}

void palm(MeshBuilder& b, const glm::vec3& base, float height, float lean, uint32_t seed) {
  // The trunk bends in segments so it reads as a palm and not a pole.
  glm::vec3 p = base;
  const float leanRad = glm::radians(lean);
  const int segments = 4;
  for (int i = 0; i < segments; ++i) {
    const float t = static_cast<float>(i + 1) / segments;
    // Sideways shift grows with t squared, 1/16, 1/4, 9/16 and then all of it, so the trunk starts
    // nearly upright and curves over. The height is not shortened by the lean.
    const glm::vec3 q = base + glm::vec3(std::sin(leanRad) * height * t * t, height * t, 0);
    b.frustum(
        span(p, q, 0.38f - 0.05f * static_cast<float>(i), 0.38f - 0.05f * static_cast<float>(i)), 6,
        0.85f, i % 2 ? pal::bark : pal::woodDark);
    p = q;
  }
  for (int leafIndex = 0; leafIndex < 6; ++leafIndex) {
    // Sixty degrees apart with up to 12 either way, so neighbours stay at least 36 degrees apart.
    const float yaw = 60.0f * static_cast<float>(leafIndex) + hashRange(seed, leafIndex, -12, 12);
    b.pushTransform(place(p, glm::vec3(1), {0, yaw, 0}));
    // The tilt is nested inside the yaw, so each frond droops in its own direction. Both
    // transforms must be popped before the next frond.
    b.pushTransform(place({0, 0, 0}, glm::vec3(1), {22, 0, 0}));
    const MeshBuilder::Outline frond{{0, 0},    {0.45f, 0.9f}, {0.3f, 2.2f},
                                     {0, 2.8f}, {-0.3f, 2.2f}, {-0.45f, 0.9f}};
    // The frond outline lies in xy; tip it over so it droops outward along +z.
    b.extrude(place({0, 0, 0}, {1, 1, 0.06f}, {90, 0, 0}), frond,
              leafIndex % 2 ? pal::leaf : pal::grassDark);
    b.popTransform();
    b.popTransform();
  }
  for (int i = 0; i < 3; ++i)
    b.icoSphere(place(p + glm::vec3(0.22f * std::cos(2.1f * i), -0.2f, 0.22f * std::sin(2.1f * i)),
                      glm::vec3(0.28f)),
                0, pal::woodDark);
}

void bush(MeshBuilder& b, const glm::vec3& centre, float size, uint32_t seed) {
  rock(b, centre, {size, size * 0.7f, size}, pal::mix(pal::leaf, pal::grass, hash01(seed, 3)),
       seed);
}

void eyes(MeshBuilder& b, const glm::vec3& centre, float spacing, float size) {
  for (float s : {-1.0f, 1.0f})
    b.icoSphere(place(centre + glm::vec3(s * spacing * 0.5f, 0, 0), glm::vec3(size)), 0, pal::eye);
}

}  // namespace tw::models::parts
