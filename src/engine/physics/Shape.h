#pragma once
// Collision geometry in world space: oriented boxes and spheres, with the overlap, contact and
// ray tests the physics world needs. Touching counts as overlapping, so a body resting on a
// surface keeps its contact instead of flickering in and out of it.
#include <algorithm>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tw {

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  // The smallest box holding both.
  Bounds merged(const Bounds& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
  }
};

enum class ShapeKind : uint8_t { Box, Sphere };

// A shape as a collider describes it, in its object's local space.
struct LocalShape {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0};
  glm::vec3 size{1};    // box
  float radius = 0.5f;  // sphere
  bool operator==(const LocalShape&) const = default;
};

// The separation of two overlapping shapes: move b by normal * depth to part them.
struct Contact {
  glm::vec3 normal{0, 1, 0};  // unit, pointing from a towards b
  float depth = 0;
};

struct RayHit {
  float distance = 0;
  glm::vec3 normal{0};
};

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0};
  glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit axes of a box
  glm::vec3 half{0};                                      // box half extents along them
  float radius = 0;                                       // sphere

  // A box takes the object's rotation and scale; a sphere stays round, scaled by the largest
  // axis of the object's scale.
  static Shape fromLocal(const LocalShape& local, const glm::mat4& localToWorld);

  Bounds bounds() const;
  // Extent of the shape along a unit direction.
  float widthAlong(const glm::vec3& unitDirection) const;
};

// False when apart. With out given, also the contact that would part them.
bool intersect(const Shape& a, const Shape& b, Contact* out = nullptr);

// True when a, moving by `motion` (relative to b) to where it is now, touched b on the way.
bool intersectSwept(const Shape& a, const glm::vec3& motion, const Shape& b);

// A ray from outside the shape that enters it within maxDistance; a ray that starts inside
// misses, as in the engines players know. direction is a unit vector.
bool raycast(const Shape& s, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             RayHit& hit);

}  // namespace tw
