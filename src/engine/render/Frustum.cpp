/*
 * Culls world-space boxes against six inward-facing planes. A mesh's bounds pass through
 * worldBounds, then bent, then intersects. The boxes err on the large side, so something just off
 * screen may still count as visible.
 */
#include "engine/render/Frustum.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace tw {

Frustum::Frustum(const glm::mat4& m) {
  // Gribb and Hartmann: each plane is the fourth row of the matrix plus or minus another row.
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (glm::vec4& p : planes_) {
    const float len = glm::length(glm::vec3(p));
    // Unit normals make the plane test a distance in world units.
    if (len > 0) p /= len;
  }
}

bool Frustum::intersects(const Aabb& box) const {
  const glm::vec3 c = (box.min + box.max) * 0.5f;
  const glm::vec3 e = (box.max - box.min) * 0.5f;
  for (const glm::vec4& p : planes_) {
    // The box's half extent along the plane's normal. The box is rejected only when even its
    // innermost corner lies outside this plane.
    const float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  }
  return true;
}

Aabb Frustum::worldBounds(const Mesh& mesh, const glm::mat4& model) {
  // Arvo: the centre moves with the matrix, the half extents through its absolute values.
  const glm::vec3 c = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  const glm::vec3 e = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
  const glm::vec3 wc = glm::vec3(model * glm::vec4(c, 1));
  glm::vec3 we(0);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) we[row] += std::abs(model[col][row]) * e[col];
  return {wc - we, wc + we};
}

Aabb Frustum::bent(const Aabb& box, const glm::vec3& eye, glm::vec2 bend, float bendDistance) {
  if ((bend.x == 0 && bend.y == 0) || bendDistance <= 0) return box;
  const glm::vec3 c = (box.min + box.max) * 0.5f;
  // No point of the box is farther from the eye than this.
  const float reach = glm::length(c - eye) + glm::length(box.max - c);
  const float d = reach / bendDistance;
  // Grows with the square of distance: bend length 2, bendDistance 100 and reach 50 give 2 * 0.25
  // = 0.5.
  const float grow = glm::length(bend) * d * d;
  return {box.min - glm::vec3(grow), box.max + glm::vec3(grow)};
}

}  // namespace tw
