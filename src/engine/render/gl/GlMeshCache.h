#pragma once
// GPU copies of meshes, keyed by the mesh's identity. A mesh is uploaded the first time it is
// drawn and again when its version changes; copies of meshes that no longer exist are freed
// by sweep(). Each copy's vertex array also has the per-instance attributes switched on, so
// an instanced batch only has to point them at the frame's instance data.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace tw {

struct RenderStats;

struct GlMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei count = 0;  // indices, or vertices when not indexed
  bool indexed = false;
  uint64_t version = 0;
  std::weak_ptr<const Mesh> owner;
};

class GlMeshCache {
 public:
  // Attribute locations of the mesh shader.
  static constexpr GLuint kFirstInstanceAttribute = 4;
  static constexpr GLuint kInstanceAttributes = 7;

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlMesh& get(const MeshPtr& mesh, RenderStats& stats);
  // Points the instance attributes of the bound vertex array at the bound array buffer.
  static void pointInstances(size_t byteOffset);
  void sweep();
  size_t size() const { return entries_.size(); }

 private:
  void upload(GlMesh& gl, const Mesh& mesh);

  std::unordered_map<const Mesh*, GlMesh> entries_;
};

}  // namespace tw
