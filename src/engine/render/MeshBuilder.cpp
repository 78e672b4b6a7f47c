/*
 * Turns primitives into a list of coloured triangles and copies that list out as a Mesh. Tapered,
 * lathed and ring shapes are reduced to rings of points and skinned by loft; the others list their
 * own triangles. Each of these routes ends in triangle(), which applies the transform stack,
 * corrects mirrored winding, drops slivers and writes three vertices with one normal. So vertices_
 * holds whole triangles, which jitter and build rely on when they step by three. Pushes and pops
 * must pair up, and jitter must come before the build that should show it.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"

namespace tw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Triangles smaller than this (twice the area, in square metres) carry no visible surface and
// would only give an undefined normal.
constexpr float kMinDoubleArea = 1e-10f;

glm::vec3 faceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  return glm::cross(b - a, c - a);
}

// Orders a, b, c so that the face points away from `inside`.
void orientAway(glm::vec3& a, glm::vec3& b, glm::vec3& c, const glm::vec3& inside) {
  const glm::vec3 centre = (a + b + c) / 3.0f;
  if (glm::dot(faceNormal(a, b, c), centre - inside) < 0) std::swap(b, c);
}

glm::vec3 centroid(const std::vector<glm::vec3>& points) {
  glm::vec3 sum(0);
  for (const glm::vec3& p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// Runs from +x towards +z, so newellNormal of such a ring points down y; loft allows for either
// turn. A radius of 0 gives `sides` copies of one point.
std::vector<glm::vec3> circle(int sides, float radius, float y) {
  std::vector<glm::vec3> ring;
  ring.reserve(sides);
  for (int i = 0; i < sides; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    ring.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
  }
  return ring;
}

// Shoelace sum: positive when the outline runs counter-clockwise, negative when clockwise. The
// square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and returns 1.
float signedArea(const MeshBuilder::Outline& o) {
  float area = 0;
  for (size_t i = 0, n = o.size(); i < n; ++i) {
    const glm::vec2& p = o[i];
    const glm::vec2& q = o[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

// Twice the area vector of a closed polygon; it points the way the polygon turns by the
// right-hand rule, whatever its shape.
glm::vec3 newellNormal(const std::vector<glm::vec3>& ring) {
  glm::vec3 n(0);
  for (size_t i = 0, count = ring.size(); i < count; ++i)
    n += glm::cross(ring[i], ring[(i + 1) % count]);
  return n;
}

float cross2(const glm::vec2& a, const glm::vec2& b) {
  return a.x * b.y - a.y * b.x;
}

bool insideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c) {
  // Only valid for a counter-clockwise triangle. Points on an edge count as inside, so a vertex
  // touching a candidate ear blocks it.
  return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; returns index triples.
std::vector<std::array<size_t, 3>> triangulate(const MeshBuilder::Outline& o) {
  std::vector<size_t> left(o.size());
  for (size_t i = 0; i < o.size(); ++i) left[i] = i;
  std::vector<std::array<size_t, 3>> out;
  size_t guard = 0;
  while (left.size() > 3 && guard++ < o.size() * o.size()) {
    const size_t n = left.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const size_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      const glm::vec2 &a = o[ia], &b = o[ib], &c = o[ic];
      if (cross2(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t k : left)
        if (k != ia && k != ib && k != ic && insideTriangle(o[k], a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // A self-touching outline has no ear left; fan the rest rather than lose the cap.
    if (!clipped) break;
  }
  // Also emits the last triangle of the normal case. For a convex square the first pass clips {3,
  // 0, 1}, leaving 1, 2, 3, and this adds {1, 2, 3}; n corners give n - 2 triangles.
  for (size_t i = 1; i + 1 < left.size(); ++i) out.push_back({left[0], left[i], left[i + 1]});
  return out;
}

uint32_t hashMix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// A value in [-1, 1] that depends only on the seed, the axis and the position, so equal
// positions always move by the same offset.
float hashedUnit(const glm::vec3& p, uint32_t seed, uint32_t axis) {
  // Coordinates are rounded to thousandths below, so corners that differ only by arithmetic error
  // usually hash alike: 0.1234 and 0.1233 both become 123. Two points on either side of a rounding
  // boundary still get different offsets.
  uint32_t h = seed * 0x9e3779b9u + axis;
  for (int i = 0; i < 3; ++i)
    h = hashMix(h ^ static_cast<uint32_t>(static_cast<int32_t>(std::lround(p[i] * 1000.0f))));
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
}

}  // namespace

glm::mat4 place(const glm::vec3& position, const glm::vec3& size, const glm::vec3& euler) {
  // Reads right to left for a point: scaled first, then turned, then moved. With position (10, 0,
  // 0), size (2, 1, 1) and no rotation, x = 0.5 becomes 1 and then 11.
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = m * glm::mat4_cast(Transform::fromEuler(euler));
  return glm::scale(m, size);
}

void MeshBuilder::pushTransform(const glm::mat4& m) {
  stack_.push_back(current(m));
}

void MeshBuilder::popTransform() {
  assert(!stack_.empty() && "popTransform without pushTransform");
  if (!stack_.empty()) stack_.pop_back();
}

glm::mat4 MeshBuilder::current(const glm::mat4& m) const {
  return stack_.empty() ? m : stack_.back() * m;
}

void MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec4& color) {
  const glm::mat4 m = current(glm::mat4(1));
  a = glm::vec3(m * glm::vec4(a, 1));
  b = glm::vec3(m * glm::vec4(b, 1));
  c = glm::vec3(m * glm::vec4(c, 1));
  // Must come before the normal is taken: after a mirror, the unswapped order would give a normal
  // pointing inward.
  if (glm::determinant(glm::mat3(m)) < 0) std::swap(b, c);
  const glm::vec3 n = faceNormal(a, b, c);
  const float len = glm::length(n);
  // Written as a negation so that a NaN length is rejected too; it also keeps the division below
  // away from zero.
  if (!(len > kMinDoubleArea)) return;
  const glm::vec3 unit = n / len;
  for (const glm::vec3& p : {a, b, c}) vertices_.push_back({p, unit, color, {glow_, 0}});
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d, const glm::vec4& color) {
  triangle(a, b, c, color);
  triangle(a, c, d, color);
}

// Appends local triangles (already wound outward) placed by m.
void MeshBuilder::emit(const glm::mat4& m, const std::vector<glm::vec3>& points,
                       const std::vector<uint32_t>& triangles, const glm::vec4& color) {
  pushTransform(m);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    triangle(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]], color);
  popTransform();
}

void MeshBuilder::box(const glm::mat4& m, const glm::vec4& color) {
  std::vector<glm::vec3> corners;
  // Bits 0, 1 and 2 of the index choose the x, y and z side: corner 5 is (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i)
    corners.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
  // Each row lists a face's corners around its rim, so 0-1-2 and 0-2-3 of the row cover it. The
  // turning direction of a row does not matter, as orientAway fixes it.
  static constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
  std::vector<uint32_t> tris;
  for (const auto& f : kFaces) {
    for (int t = 0; t < 2; ++t) {
      glm::vec3 a = corners[f[0]], b = corners[f[1 + t]], c = corners[f[2 + t]];
      orientAway(a, b, c, glm::vec3(0));
      const auto base = static_cast<uint32_t>(corners.size());
      corners.insert(corners.end(), {a, b, c});
      tris.insert(tris.end(), {base, base + 1, base + 2});
    }
  }
  emit(m, corners, tris, color);
}

void MeshBuilder::frustum(const glm::mat4& m, int sides, float topScale, const glm::vec4& color) {
  sides = std::max(sides, 3);
  // With topScale 0 the top ring is a single point: one triangle of each side quad and the top cap
  // have no area and are dropped, so a 6-sided cone keeps 6 + 4 triangles.
  loft(m, {circle(sides, 0.5f, -0.5f), circle(sides, 0.5f * topScale, 0.5f)}, true, true, color);
}

void MeshBuilder::icoSphere(const glm::mat4& m, int subdivisions, const glm::vec4& color) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<glm::vec3> p{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                           {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                           {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<uint32_t> tris{0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                             4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                             6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  subdivisions = std::clamp(subdivisions, 0, 3);
  for (int s = 0; s < subdivisions; ++s) {
    // Shared edges must yield one midpoint. The key holds the smaller index first, so both
    // triangles on an edge find the same entry whichever way they run along it.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
    auto mid = [&](uint32_t a, uint32_t b) {
      const auto key = std::minmax(a, b);
      auto it = mids.find(key);
      if (it != mids.end()) return it->second;
      p.push_back((p[a] + p[b]) * 0.5f);
      return mids[key] = static_cast<uint32_t>(p.size() - 1);
    };
    std::vector<uint32_t> next;
    for (size_t i = 0; i < tris.size(); i += 3) {
      const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
      const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
      // Three corner triangles and the middle one replace each face: 20, 80, 320, then 1280 at the
      // limit of 3.
      next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    tris = std::move(next);
  }
  for (glm::vec3& v : p) v = glm::normalize(v) * 0.5f;
  for (size_t i = 0; i < tris.size(); i += 3) {
    glm::vec3 &a = p[tris[i]], &b = p[tris[i + 1]], &c = p[tris[i + 2]];
    if (glm::dot(faceNormal(a, b, c), a + b + c) < 0) std::swap(tris[i + 1], tris[i + 2]);
  }
  emit(m, p, tris, color);
}

void MeshBuilder::uvSphere(const glm::mat4& m, int slices, int stacks, const glm::vec4& color) {
  stacks = std::max(stacks, 2);
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= stacks; ++i) {
    const float a = kPi * static_cast<float>(i) / static_cast<float>(stacks) - kPi / 2;
    // The poles get an exact 0 because cos(a) in floats may miss it; the end rings then collapse
    // to one point and need no cap. Four stacks give radii 0, 0.354, 0.5, 0.354, 0.
    profile.emplace_back(i == 0 || i == stacks ? 0.0f : 0.5f * std::cos(a), 0.5f * std::sin(a));
  }
  lathe(m, profile, slices, color);
}

void MeshBuilder::torus(const glm::mat4& m, float ringRadius, float tubeRadius, int ringSegments,
                        int tubeSegments, const glm::vec4& color) {
  ringSegments = std::max(ringSegments, 3);
  tubeSegments = std::max(tubeSegments, 3);
  std::vector<std::vector<glm::vec3>> rings;
  // One ring more than the segments: the last repeats the first and closes the loop, so no caps
  // are needed. The modulo reuses angle 0 instead of 2 pi, which makes the two rings exactly equal
  // and leaves no seam.
  for (int i = 0; i <= ringSegments; ++i) {
    const float a =
        2 * kPi * static_cast<float>(i % ringSegments) / static_cast<float>(ringSegments);
    const glm::vec3 out(std::cos(a), 0, std::sin(a));
    std::vector<glm::vec3> ring;
    for (int j = 0; j < tubeSegments; ++j) {
      const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(tubeSegments);
      ring.push_back(out * (ringRadius + tubeRadius * std::cos(b)) +
                     glm::vec3(0, tubeRadius * std::sin(b), 0));
    }
    rings.push_back(std::move(ring));
  }
  loft(m, rings, false, false, color);
}

void MeshBuilder::capsule(const glm::mat4& m, float straight, int sides, const glm::vec4& color) {
  // A quarter of the sides makes the bands of a cap span the same angle as the sides do: 12 sides
  // give 3 bands of 30 degrees each.
  const int capRings = std::max(2, sides / 4);
  const float half = std::max(straight, 0.0f) * 0.5f;
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= capRings; ++i) {
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / static_cast<float>(capRings);
    profile.emplace_back(i == 0 ? 0.0f : 0.5f * std::cos(a), -half + 0.5f * std::sin(a));
  }
  // The equator appears a second time here, at +half. The two equator rings bound the straight
  // part; when straight is 0 they coincide and the quads between them are dropped.
  for (int i = 0; i <= capRings; ++i) {
    const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(capRings);
    profile.emplace_back(i == capRings ? 0.0f : 0.5f * std::cos(a), half + 0.5f * std::sin(a));
  }
  lathe(m, profile, sides, color);
}

void MeshBuilder::wedge(const glm::mat4& m, const glm::vec4& color) {
  // Cross-section in zy, extruded along x; the outline is rotated into place.
  const Outline side{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
  // This turn sends outline x to z and the extrusion axis to -x, so the point (-0.5, 0.5) becomes
  // the top of the back at z = -0.5.
  const glm::mat4 toX = glm::rotate(glm::mat4(1), -kPi / 2, glm::vec3(0, 1, 0));
  extrude(m * toX, side, color);
}

void MeshBuilder::extrude(const glm::mat4& m, const Outline& outline, const glm::vec4& color) {
  if (outline.size() < 3) return;
  Outline o = outline;
  // Both triangulate and the outward formula of the side walls need counter-clockwise order.
  if (signedArea(o) < 0) std::reverse(o.begin(), o.end());
  std::vector<glm::vec3> pts;
  std::vector<uint32_t> tris;
  auto add = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward) {
    if (glm::dot(faceNormal(a, b, c), outward) < 0) std::swap(b, c);
    const auto base = static_cast<uint32_t>(pts.size());
    pts.insert(pts.end(), {a, b, c});
    tris.insert(tris.end(), {base, base + 1, base + 2});
  };
  for (const auto& t : triangulate(o)) {
    for (float z : {-0.5f, 0.5f}) {
      add({o[t[0]], z}, {o[t[1]], z}, {o[t[2]], z}, {0, 0, z});
    }
  }
  for (size_t i = 0, n = o.size(); i < n; ++i) {
    const glm::vec2 p = o[i], q = o[(i + 1) % n];
    // With the outline counter-clockwise, the outside of edge p->q is to its right.
    const glm::vec3 outward(q.y - p.y, p.x - q.x, 0);
    const glm::vec3 a(p, -0.5f), b(q, -0.5f), c(q, 0.5f), d(p, 0.5f);
    add(a, b, c, outward);
    add(a, c, d, outward);
  }
  emit(m, pts, tris, color);
}

void MeshBuilder::lathe(const glm::mat4& m, const std::vector<glm::vec2>& profile, int sides,
                        const glm::vec4& color) {
  sides = std::max(sides, 3);
  std::vector<std::vector<glm::vec3>> rings;
  for (const glm::vec2& p : profile) rings.push_back(circle(sides, p.x, p.y));
  // Both caps are always asked for; an end of radius 0 has no area and gets none, while a wider
  // end is closed by a flat disc.
  loft(m, rings, true, true, color);
}

void MeshBuilder::loft(const glm::mat4& m, const std::vector<std::vector<glm::vec3>>& rings,
                       bool capStart, bool capEnd, const glm::vec4& color) {
  if (rings.size() < 2) return;
  std::vector<glm::vec3> centres;
  for (const auto& r : rings) centres.push_back(centroid(r));
  // Where the tube runs. A segment whose rings share a centre (a ledge of a lathe, say) takes
  // the direction of the whole tube instead.
  const glm::vec3 overall = centres.back() - centres.front();
  auto along = [&](size_t from, size_t to) {
    const glm::vec3 d = centres[to] - centres[from];
    return glm::dot(d, d) > 1e-12f ? d : (to > from ? overall : -overall);
  };
  std::vector<glm::vec3> pts;
  std::vector<uint32_t> tris;
  auto add = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool flip) {
    const auto base = static_cast<uint32_t>(pts.size());
    pts.insert(pts.end(), {a, flip ? c : b, flip ? b : c});
    tris.insert(tris.end(), {base, base + 1, base + 2});
  };
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    // The turns of both rings are added, so a ring collapsed to a point leaves the choice to the
    // other. Rings from circle() stacked upwards have a sum pointing down and a direction pointing
    // up, so flip is true.
    const auto &r0 = rings[r], &r1 = rings[r + 1];
    assert(r0.size() == r1.size() && "loft rings need equal point counts");
    const size_t n = std::min(r0.size(), r1.size());
    // A ring turning clockwise about the direction of travel gives inward-facing quads as
    // written below; the ring's own turn decides, so concave sections skin correctly.
    const bool flip = glm::dot(newellNormal(r0) + newellNormal(r1), along(r, r + 1)) < 0;
    for (size_t j = 0; j < n; ++j) {
      const size_t k = (j + 1) % n;
      add(r0[j], r0[k], r1[k], flip);
      add(r0[j], r1[k], r1[j], flip);
    }
  }
  // A cap is the ring's polygon, facing away from the ring next to it.
  auto cap = [&](size_t ring, size_t neighbour) {
    const auto& r = rings[ring];
    const glm::vec3 n = newellNormal(r);
    if (!(glm::length(n) > kMinDoubleArea)) return;
    const glm::vec3 out = -along(ring, neighbour);
    glm::vec3 edge(0);
    for (const glm::vec3& p : r)
      if (glm::dot(p - r[0], p - r[0]) > glm::dot(edge, edge)) edge = p - r[0];
    // The point farthest from r[0] gives a usable direction even when r[0] and r[1] coincide, and
    // removing its part along n keeps u in the ring's plane when the ring is not quite flat.
    const glm::vec3 u = glm::normalize(edge - n * glm::dot(edge, n) / glm::dot(n, n));
    const glm::vec3 v = glm::normalize(glm::cross(n, u));
    Outline flat;
    for (const glm::vec3& p : r) flat.emplace_back(glm::dot(p - r[0], u), glm::dot(p - r[0], v));
    const bool reversed = signedArea(flat) < 0;
    if (reversed) std::reverse(flat.begin(), flat.end());
    for (const auto& t : triangulate(flat)) {
      const size_t n0 = reversed ? r.size() - 1 - t[0] : t[0];
      const size_t n1 = reversed ? r.size() - 1 - t[1] : t[1];
      const size_t n2 = reversed ? r.size() - 1 - t[2] : t[2];
      add(r[n0], r[n1], r[n2], glm::dot(faceNormal(r[n0], r[n1], r[n2]), out) < 0);
    }
  };
  if (capStart) cap(0, 1);
  if (capEnd) cap(rings.size() - 1, rings.size() - 2);
  emit(m, pts, tris, color);
}

void MeshBuilder::append(const Mesh& mesh, const glm::mat4& m) {
  pushTransform(m);
  const float keep = glow_;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // Colour and glow come from the first corner and normals are computed anew, so a mesh with
    // per-corner colours or smooth normals comes out flat. Indices are not range-checked.
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    glow_ = a.uv.x;
    triangle(a.position, mesh.vertices[mesh.indices[i + 1]].position,
             mesh.vertices[mesh.indices[i + 2]].position, a.color);
  }
  glow_ = keep;
  popTransform();
}

void MeshBuilder::jitter(size_t from, float amount, uint32_t seed) {
  // Vertices before `from` stay put even where they touch moved ones, so a surface spanning the
  // mark opens there.
  for (size_t i = from; i < vertices_.size(); ++i) {
    const glm::vec3 p = vertices_[i].position;
    vertices_[i].position +=
        amount * glm::vec3(hashedUnit(p, seed, 0), hashedUnit(p, seed, 1), hashedUnit(p, seed, 2));
  }
  // Starts at a whole triangle: with from = 7 the triangle at 6 has moved corners as well.
  for (size_t i = from - from % 3; i + 2 < vertices_.size(); i += 3) {
    const glm::vec3 n =
        faceNormal(vertices_[i].position, vertices_[i + 1].position, vertices_[i + 2].position);
    const float len = glm::length(n);
    if (!(len > kMinDoubleArea)) continue;  // dropped by build()
    for (size_t k = 0; k < 3; ++k) vertices_[i + k].normal = n / len;
  }
}

Mesh MeshBuilder::build(std::string name) const {
  Mesh mesh;
  mesh.name = std::move(name);
  mesh.vertices.reserve(vertices_.size());
  for (size_t i = 0; i + 2 < vertices_.size(); i += 3) {
    const glm::vec3 n =
        faceNormal(vertices_[i].position, vertices_[i + 1].position, vertices_[i + 2].position);
    // triangle() dropped slivers already, but jitter may have flattened others since.
    if (!(glm::length(n) > kMinDoubleArea)) continue;
    mesh.vertices.insert(mesh.vertices.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(i),
                         vertices_.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  mesh.indices.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = static_cast<uint32_t>(i);
  mesh.computeBounds();
  // Needs the indices filled in. It matches edges by position, so unshared vertices do not stop a
  // solid from counting as closed.
  mesh.computeClosed();
  return mesh;
}

MeshPtr MeshBuilder::buildShared(std::string name) const {
  return std::make_shared<const Mesh>(build(std::move(name)));
}

}  // namespace tw
