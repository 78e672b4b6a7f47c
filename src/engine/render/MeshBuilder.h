#pragma once
// Builds flat-shaded low-poly meshes out of primitives.
//
// Every triangle gets its own three vertices carrying the face normal and one colour, which is
// the whole look of the game: no textures, no smoothing groups. Primitives are defined in a unit
// local space (a box is 1 x 1 x 1 around the origin, a cylinder is 1 across and 1 tall along y,
// a sphere is 1 across) and placed with a matrix, so a part's scale is simply its size.
//
// Winding: the world is left-handed, so a triangle seen from outside runs clockwise and its
// outward normal is normalize(cross(b - a, c - a)). Placement matrices that mirror (negative
// determinant) are detected and the winding flipped, so mirrored halves stay outward facing.
//
// Vertex.uv carries no texture coordinates (models have no textures). uv.x is the glow of the
// surface, 0 for lit surfaces and 1 for self-lit ones (lava, lamps, lightning), so the renderer
// can skip shading them; uv.y is free.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace tw {

// Placement of a unit primitive: translate, then rotate by Euler angles (degrees, applied
// yaw-pitch-roll as the transforms do: z, then x, then y), then scale.
glm::mat4 place(const glm::vec3& position, const glm::vec3& size = glm::vec3(1),
                const glm::vec3& eulerDegrees = glm::vec3(0));

class MeshBuilder {
 public:
  // A closed outline for extrusions, in the local xy plane.
  using Outline = std::vector<glm::vec2>;

  // Everything appended is placed by the product of the pushed matrices (outermost first) and
  // the primitive's own matrix, so a sub-model can be built once and placed anywhere.
  void pushTransform(const glm::mat4& m);
  void popTransform();

  // Glow written into uv.x of everything appended from now on (see the header comment).
  void setGlow(float glow) { glow_ = glow; }

  // One triangle in the current space. Degenerate ones are dropped.
  void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec4& color);
  // A planar quad a-b-c-d (clockwise seen from its front), as two triangles.
  void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
            const glm::vec4& color);

  void box(const glm::mat4& m, const glm::vec4& color);
  // A tapered prism along y: `sides` around, bottom radius 0.5, top radius 0.5 * topScale.
  // topScale 1 is a cylinder, 0 a cone.
  void frustum(const glm::mat4& m, int sides, float topScale, const glm::vec4& color);
  void cylinder(const glm::mat4& m, int sides, const glm::vec4& color) {
    frustum(m, sides, 1, color);
  }
  void cone(const glm::mat4& m, int sides, const glm::vec4& color) { frustum(m, sides, 0, color); }
  // Icosphere of diameter 1; subdivisions 0 (20 faces) to 3.
  void icoSphere(const glm::mat4& m, int subdivisions, const glm::vec4& color);
  // Latitude-longitude sphere of diameter 1.
  void uvSphere(const glm::mat4& m, int slices, int stacks, const glm::vec4& color);
  // Ring in the xz plane around y: centre-line radius `ringRadius`, tube radius `tubeRadius`.
  void torus(const glm::mat4& m, float ringRadius, float tubeRadius, int ringSegments,
             int tubeSegments, const glm::vec4& color);
  // A rounded rod along y: radius 0.5, a straight middle `straight` long and a half-sphere at
  // each end, so it is straight + 1 tall.
  void capsule(const glm::mat4& m, float straight, int sides, const glm::vec4& color);
  // A ramp: full 1 x 1 base, full-height back at z = -0.5, sloping down to the front edge.
  void wedge(const glm::mat4& m, const glm::vec4& color);
  // A closed outline (any simple polygon, either orientation) in xy, extruded along z from
  // -0.5 to +0.5.
  void extrude(const glm::mat4& m, const Outline& outline, const glm::vec4& color);
  // A profile of (radius, y) points, bottom to top, turned around y. Points of radius 0 close
  // the ends.
  void lathe(const glm::mat4& m, const std::vector<glm::vec2>& profile, int sides,
             const glm::vec4& color);
  // Skins a sequence of rings (each with the same point count, in local space) into a tube,
  // capping the first and last ring with a fan when asked. The surface is the most general
  // primitive here: hulls and funnels are lofts of a few cross-sections.
  void loft(const glm::mat4& m, const std::vector<std::vector<glm::vec3>>& rings, bool capStart,
            bool capEnd, const glm::vec4& color);
  // Appends another mesh, placed by m on top of the current transform.
  void append(const Mesh& mesh, const glm::mat4& m = glm::mat4(1));

  // Index of the next vertex: marks where a later jitter or recolour starts.
  size_t mark() const { return vertices_.size(); }
  // Moves every vertex appended since `from` by up to `amount` in each axis. The offset is a
  // hash of the seed and the vertex position, so the corners that faces share move together
  // and the surface stays closed; the same seed always gives the same shape. Normals are then
  // recomputed.
  void jitter(size_t from, float amount, uint32_t seed);

  size_t vertexCount() const { return vertices_.size(); }
  // The mesh so far, with bounds. The builder keeps its contents.
  Mesh build(std::string name) const;
  MeshPtr buildShared(std::string name) const;

 private:
  glm::mat4 current(const glm::mat4& m) const;
  void emit(const glm::mat4& m, const std::vector<glm::vec3>& points,
            const std::vector<uint32_t>& triangles, const glm::vec4& color);

  std::vector<Vertex> vertices_;
  std::vector<glm::mat4> stack_;
  float glow_ = 0;
};

}  // namespace tw
