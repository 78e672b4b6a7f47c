#include "engine/render/Mesh.h"

#include <cmath>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tw {

void Mesh::computeBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  boundsMin = boundsMax = vertices.front().position;
  for (const Vertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

namespace {

// Corners that are the same point, whatever path of arithmetic made them, share a key.
struct Corner {
  int64_t x, y, z;
  bool operator==(const Corner&) const = default;
  bool operator<(const Corner& o) const {
    return x != o.x ? x < o.x : y != o.y ? y < o.y : z < o.z;
  }
};
Corner cornerOf(glm::vec3 p) {
  constexpr float kGrid = 1e4f;
  return {std::llround(p.x * kGrid), std::llround(p.y * kGrid), std::llround(p.z * kGrid)};
}
struct EdgeHash {
  size_t operator()(const std::pair<Corner, Corner>& e) const {
    size_t h = 0;
    for (int64_t v : {e.first.x, e.first.y, e.first.z, e.second.x, e.second.y, e.second.z})
      h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
  }
};

}  // namespace

void Mesh::computeClosed() {
  closed = false;
  if (indices.size() < 12 || indices.size() % 3 != 0) return;
  // Each edge counted +1 one way and -1 the other: a closed, consistently wound surface
  // leaves every count at zero.
  std::unordered_map<std::pair<Corner, Corner>, int, EdgeHash> balance;
  double volume = 0;
  for (size_t t = 0; t < indices.size(); t += 3) {
    glm::vec3 p[3];
    for (int k = 0; k < 3; ++k) {
      if (indices[t + k] >= vertices.size()) return;
      p[k] = vertices[indices[t + k]].position;
    }
    volume += glm::dot(glm::dvec3(p[0]), glm::cross(glm::dvec3(p[1]), glm::dvec3(p[2])));
    for (int k = 0; k < 3; ++k) {
      const Corner a = cornerOf(p[k]), b = cornerOf(p[(k + 1) % 3]);
      if (a == b) continue;
      if (a < b)
        ++balance[{a, b}];
      else
        --balance[{b, a}];
    }
  }
  for (const auto& [_, count] : balance)
    if (count != 0) return;
  // Wound outward encloses a positive volume; inside out would hide what should show.
  closed = volume > 0;
}

}  // namespace tw
