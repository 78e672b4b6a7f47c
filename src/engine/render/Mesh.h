#pragma once
// CPU-side meshes. Models are flat-shaded low-poly: each triangle has its own three vertices
// with the face normal and a vertex colour, so no texture is needed for the look.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tw {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 color{1};
  glm::vec2 uv{0};
};

struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  glm::vec3 boundsMin{0};
  glm::vec3 boundsMax{0};
  // Bump after changing vertices or indices of a mesh already drawn, so the GPU copy follows.
  uint64_t version = 1;
  // A closed surface wound outward (as MeshBuilder's solids are): never seen from inside, so
  // its faces turned away from the eye need not be drawn. Open parts (a sail, a leaf, a flag)
  // are seen from both sides and leave it false. Coarser copies and pieces keep their
  // source's mark.
  bool closed = false;
  void computeBounds();
  // Sets `closed` from the triangles: every edge met once each way, enclosing a volume.
  void computeClosed();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tw
