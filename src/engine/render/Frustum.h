#pragma once
// The six planes of a camera's view volume, for culling boxes on the CPU. The renderer and
// MeshRenderer::isVisible share it, so "visible" means the same to game code and to drawing.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tw {

struct Mesh;

struct Aabb {
  glm::vec3 min{0};
  glm::vec3 max{0};
};

class Frustum {
 public:
  // From a projection * view matrix with GL clip depth (-w..w).
  explicit Frustum(const glm::mat4& viewProjection);

  bool intersects(const Aabb& box) const;

  // The mesh's bounds carried through a model matrix (still axis-aligned, so conservative).
  static Aabb worldBounds(const Mesh& mesh, const glm::mat4& model);
  // The box grown by the farthest the world bend can move any of its points, seen from `eye`.
  static Aabb bent(const Aabb& box, const glm::vec3& eye, glm::vec2 bend, float bendDistance);

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace tw
