#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/FramePlan.h"
#include "engine/render/RenderStats.h"

namespace tw {

namespace {

void release(GlMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  m = GlMesh{};
}

void pointAttribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

bool indicesValid(const Mesh& mesh) {
  const size_t n = mesh.vertices.size();
  for (uint32_t i : mesh.indices)
    if (i >= n) return false;
  return true;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [_, m] : entries_) release(m);
}

const GlMesh& GlMeshCache::get(const MeshPtr& mesh, RenderStats& stats) {
  GlMesh& gl = entries_[mesh.get()];
  // An expired owner means the address now belongs to a different mesh.
  if (gl.vao == 0 || gl.owner.expired() || gl.version != mesh->version) {
    upload(gl, *mesh);
    gl.owner = mesh;
    gl.version = mesh->version;
    ++stats.meshUploads;
  }
  return gl;
}

void GlMeshCache::upload(GlMesh& gl, const Mesh& mesh) {
  if (!gl.vao) {
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ibo);
  }
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  pointAttribute(0, 3, offsetof(Vertex, position));
  pointAttribute(1, 3, offsetof(Vertex, normal));
  pointAttribute(2, 4, offsetof(Vertex, color));
  pointAttribute(3, 2, offsetof(Vertex, uv));
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
  gl.indexed = !mesh.indices.empty();
  if (gl.indexed && !indicesValid(mesh)) {
    // A broken model must not make the GPU read past its vertices; it is simply not drawn.
    log::error("mesh '{}' has indices past its {} vertices; not drawn", mesh.name,
               mesh.vertices.size());
    gl.count = 0;
  } else if (gl.indexed) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gl.count = static_cast<GLsizei>(mesh.indices.size() / 3 * 3);
  } else {
    gl.count = static_cast<GLsizei>(mesh.vertices.size() / 3 * 3);
  }
  glBindVertexArray(0);
}

void GlMeshCache::pointInstances(size_t byteOffset) {
  for (GLuint i = 0; i < kInstanceAttributes; ++i)
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(byteOffset + i * sizeof(glm::vec4)));
}

void GlMeshCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
