#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

void pointAttribute(GLuint index, GLint size, GLenum type, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride,
                        reinterpret_cast<const void*>(offset));
}

// What the GPU keeps of a vertex: the normal in 10 bits a component and the colour in bytes,
// 28 bytes instead of 48, for the same picture (facet colours are 8-bit anyway on screen).
struct PackedVertex {
  glm::vec3 position;
  uint32_t normal;  // 2_10_10_10, signed, normalised
  uint8_t color[4];
  glm::vec2 uv;
};

uint32_t packNormal(glm::vec3 n) {
  uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const float c = std::clamp(n[k], -1.0f, 1.0f);
    const auto v = static_cast<int32_t>(std::lround(c * 511.0f));
    out |= (static_cast<uint32_t>(v) & 0x3ffu) << (10 * k);
  }
  return out;
}

// Bytes hold colours of 0 … 1 only; a mesh with brighter ones keeps its floats.
bool packable(const Mesh& mesh) {
  for (const Vertex& v : mesh.vertices)
    for (int k = 0; k < 4; ++k)
      if (!(v.color[k] >= 0.0f && v.color[k] <= 1.0f)) return false;
  return true;
}

// Our meshes are flat-shaded, three vertices of their own to a triangle: indices that just
// count up say nothing a plain draw does not.
bool countsUp(const Mesh& mesh) {
  if (mesh.indices.size() != mesh.vertices.size()) return false;
  for (size_t i = 0; i < mesh.indices.size(); ++i)
    if (mesh.indices[i] != i) return false;
  return true;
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
  if (packable(mesh)) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
      PackedVertex& p = packed.emplace_back();
      p.position = v.position;
      p.normal = packNormal(v.normal);
      for (int k = 0; k < 4; ++k)
        p.color[k] = static_cast<uint8_t>(std::lround(v.color[k] * 255.0f));
      p.uv = v.uv;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(PackedVertex);
    pointAttribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    pointAttribute(1, 4, GL_INT_2_10_10_10_REV, kStride, offsetof(PackedVertex, normal));
    pointAttribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    pointAttribute(3, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(Vertex);
    pointAttribute(0, 3, GL_FLOAT, kStride, offsetof(Vertex, position));
    pointAttribute(1, 3, GL_FLOAT, kStride, offsetof(Vertex, normal));
    pointAttribute(2, 4, GL_FLOAT, kStride, offsetof(Vertex, color));
    pointAttribute(3, 2, GL_FLOAT, kStride, offsetof(Vertex, uv));
  }
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
  gl.indexed = !mesh.indices.empty() && !countsUp(mesh);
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
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 0, nullptr, GL_STATIC_DRAW);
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
