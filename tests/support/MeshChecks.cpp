/*
 * Walks a mesh's index list three entries at a time to test its triangles, its edges or its
 * volume. The two fault checks return text for the first fault, or an empty string. Only the
 * shading check tests index range, so the other two need indices already known to be valid.
 */
#include "support/MeshChecks.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <tuple>

namespace tw::meshcheck {

std::string flatShadingFault(const Mesh& mesh) {
  if (mesh.indices.size() % 3) return "index count is not a multiple of 3";
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::string at = "triangle " + std::to_string(i / 3) + ": ";
    for (size_t k = 0; k < 3; ++k)
      if (mesh.indices[i + k] >= mesh.vertices.size()) return at + "index out of range";
    const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                 &c = mesh.vertices[mesh.indices[i + 2]];
    for (const Vertex* v : {&a, &b, &c}) {
      // A NaN or infinity in one coordinate makes the sum non-finite too.
      if (!std::isfinite(v->position.x + v->position.y + v->position.z)) return at + "not finite";
      if (std::abs(glm::length(v->normal) - 1) > 1e-3f) return at + "normal not unit";
      if (v->normal != a.normal) return at + "corners disagree on the normal";
    }
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Must precede normalize: a zero cross product would turn into NaN, and NaN < 0.999 is false,
    // so the triangle would pass.
    if (glm::length(face) <= 0) return at + "zero area";
    if (glm::dot(glm::normalize(face), a.normal) < 0.999f)
      return at + "normal does not match the winding";
  }
  return {};
}

std::string closedSurfaceFault(const Mesh& mesh) {
  using Key = std::tuple<long, long, long>;
  // Corners match by position, not index, since faces may hold their own copies: x = 0.50001 and
  // 0.5 both round to 5000.
  auto key = [](const glm::vec3& p) {
    return Key{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
  };
  std::map<std::pair<Key, Key>, int> edges;
  for (size_t i = 0; i < mesh.indices.size(); i += 3)
    for (size_t k = 0; k < 3; ++k) {
      const Key a = key(mesh.vertices[mesh.indices[i + k]].position);
      const Key b = key(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
      ++edges[{a, b}];
    }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (back == edges.end() || back->second != count) return "an open or inconsistently wound edge";
  }
  return {};
}

double signedVolume(const Mesh& mesh) {
  double v = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[i]].position),
        b(mesh.vertices[mesh.indices[i + 1]].position),
        c(mesh.vertices[mesh.indices[i + 2]].position);
    // Signed tetrahedron from the origin: corners (1,0,0), (0,1,0), (0,0,1) add 1/6, and swapping
    // two gives -1/6.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

}  // namespace tw::meshcheck
