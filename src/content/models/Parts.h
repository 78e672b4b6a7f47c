#pragma once
// Small building blocks that several model families share: beams between two points, rocks,
// trees, palms, eyes. Each adds to the builder in its current space.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tw {
class MeshBuilder;
}

namespace tw::models::parts {

// Maps the unit primitive's y axis from a to c, its x to `width` and z to `depth`, so a box or
// cylinder becomes a beam, a plank or a rope between two points.
glm::mat4 span(const glm::vec3& a, const glm::vec3& c, float width, float depth);
void beam(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c, float width,
          const glm::vec4& color);
void rod(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c, float diameter, int sides,
         const glm::vec4& color);

// An animal body lofted through oval sections along z, each (z, centre y, half width,
// half height); a zero-size section closes a snout or tail to a point.
void ovalBody(MeshBuilder& b, const std::vector<glm::vec4>& sections, int sides,
              const glm::vec4& color);

// A faceted boulder: a jittered icosphere of the given size.
void rock(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color,
          uint32_t seed);
void pineTree(MeshBuilder& b, const glm::vec3& base, float height, uint32_t seed);
void roundTree(MeshBuilder& b, const glm::vec3& base, float height, uint32_t seed);
void palm(MeshBuilder& b, const glm::vec3& base, float height, float leanDegrees, uint32_t seed);
void bush(MeshBuilder& b, const glm::vec3& centre, float size, uint32_t seed);
// Two eyes either side of x = 0 at the given height and forward position, looking along +z.
void eyes(MeshBuilder& b, const glm::vec3& centre, float spacing, float size);

// Deterministic pseudo-random numbers for placing things, the same on every launch.
float hash01(uint32_t seed, uint32_t index);
float hashRange(uint32_t seed, uint32_t index, float lo, float hi);

}  // namespace tw::models::parts
