/*
 * Answers overlap, sweep and ray questions about oriented boxes and spheres in world space. A
 * local shape and its object's matrix are first baked into a centre plus unit axes and half
 * extents, or a radius, and the tests work from those alone. The overlap test picks a routine by
 * the two kinds, and the sweep repeats it at earlier positions along the path. Sphere and ray
 * tests against a box project into the box's own frame, where its faces line up with the axes.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace tw {
namespace {

constexpr float kEpsilon = 1e-6f;
// A sweep between two thin shapes would need ever more samples; past this many the crossing
// of two paper-thin shapes may be missed, which no collider of the game is.
constexpr int kMaxSweepSamples = 64;

float maxAxisScale(const glm::mat4& m) {
  return std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Plain dot products undo the rotation because the axes are taken to be unit length and
// perpendicular.
glm::vec3 toLocal(const Shape& box, const glm::vec3& p) {
  const glm::vec3 d = p - box.center;
  return {glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
}

glm::vec3 toWorldDirection(const Shape& box, const glm::vec3& v) {
  return box.axis[0] * v.x + box.axis[1] * v.y + box.axis[2] * v.z;
}

bool sphereSphere(const Shape& a, const Shape& b, Contact* out) {
  const glm::vec3 d = b.center - a.center;
  const float reach = a.radius + b.radius;
  const float dist2 = glm::dot(d, d);
  if (dist2 > reach * reach) return false;
  if (out) {
    const float dist = std::sqrt(dist2);
    // Coincident centres give no direction to divide out, so up is used and the depth is the full
    // reach.
    out->normal = dist > kEpsilon ? d / dist : glm::vec3(0, 1, 0);
    out->depth = reach - dist;
  }
  return true;
}

// Normal points from the box towards the sphere.
bool boxSphere(const Shape& box, const Shape& sphere, Contact* out) {
  const glm::vec3 p = toLocal(box, sphere.center);
  // The clamp yields the box point nearest the sphere's centre. A centre inside the box is its own
  // nearest point, so d is zero and gives no normal.
  const glm::vec3 q = glm::clamp(p, -box.half, box.half);
  const glm::vec3 d = p - q;
  const float dist2 = glm::dot(d, d);
  if (dist2 > sphere.radius * sphere.radius) return false;
  if (!out) return true;
  if (dist2 > kEpsilon * kEpsilon) {
    const float dist = std::sqrt(dist2);
    out->normal = toWorldDirection(box, d / dist);
    out->depth = sphere.radius - dist;
    return true;
  }
  // The centre is inside: leave through the nearest face.
  int face = 0;
  float room = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i)
    if (const float r = box.half[i] - std::abs(p[i]); r < room) {
      room = r;
      face = i;
    }
  out->normal = box.axis[face] * (p[face] < 0 ? -1.0f : 1.0f);
  // The centre must first reach the face, then clear it by a radius: with half extents 1, a local
  // centre of (0.8, 0, 0) and radius 0.5, room is 0.2 and depth 0.7 along +x.
  out->depth = sphere.radius + room;
  return true;
}

// Separating axes (the faces of both boxes and the nine edge crossings). The contact uses
// the face axis of least overlap, which is what a resting box needs.
bool boxBox(const Shape& a, const Shape& b, Contact* out) {
  float r[3][3], absR[3][3], t[3];
  const glm::vec3 d = b.center - a.center;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axis[i], b.axis[j]);
      // The padding matters when edges are nearly parallel: their cross product is then almost
      // zero, and rounding alone could report a gap between overlapping boxes.
      absR[i][j] = std::abs(r[i][j]) + kEpsilon;
    }
    t[i] = glm::dot(d, a.axis[i]);
  }
  float best = std::numeric_limits<float>::max();
  glm::vec3 bestAxis{0, 1, 0};
  float bestSide = 1;
  auto face = [&](float dist, float reach, const glm::vec3& axis, float side) {
    const float overlap = reach - std::abs(dist);
    if (overlap < 0) return false;
    // A strict comparison lets the earlier axis win ties, so a's faces go before b's. Boxes of
    // half extent 1 set 1.8 apart along x overlap by about 0.2 there and 2 on y and z, so x is
    // chosen.
    if (overlap < best) {
      best = overlap;
      bestAxis = axis;
      bestSide = side;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
    if (!face(t[i], a.half[i] + rb, a.axis[i], t[i] < 0 ? -1.0f : 1.0f)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
    // t is the offset in a's frame, so weighting it by column j of r gives its length along b's
    // axis j.
    const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (!face(tj, ra + b.half[j], b.axis[j], tj < 0 ? -1.0f : 1.0f)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
      const float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
      // The cross product axis is not normalized. Both sides carry the same scale, so the
      // comparison holds, but the difference is no true depth and is kept out of best.
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  if (out) {
    out->normal = bestAxis * bestSide;
    out->depth = best;
  }
  return true;
}

bool rayBox(const Shape& box, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
            RayHit& hit) {
  const glm::vec3 o = toLocal(box, origin);
  float enter = -std::numeric_limits<float>::max();
  float leave = std::numeric_limits<float>::max();
  glm::vec3 normal{0};
  for (int i = 0; i < 3; ++i) {
    const float di = glm::dot(dir, box.axis[i]);
    // A ray parallel to a pair of faces either misses outright or is not limited by them; dividing
    // by di would blow up.
    if (std::abs(di) < kEpsilon) {
      if (std::abs(o[i]) > box.half[i]) return false;
      continue;
    }
    float t1 = (-box.half[i] - o[i]) / di;
    float t2 = (box.half[i] - o[i]) / di;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      // The entry face looks back along the ray. From local (-3, 0, 0) towards +x at a box of half
      // extent 1, enter is 2, leave is 4 and the normal is -x.
      normal = box.axis[i] * (di > 0 ? -1.0f : 1.0f);
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // A negative entry means the ray starts inside the box or has it behind.
  if (enter < 0 || enter > maxDistance) return false;
  hit.distance = enter;
  hit.normal = normal;
  return true;
}

bool raySphere(const Shape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
               RayHit& hit) {
  const glm::vec3 m = origin - s.center;
  const float b = glm::dot(m, dir);
  const float c = glm::dot(m, m) - s.radius * s.radius;
  if (c <= 0 || b > 0) return false;  // starts inside, or points away
  // Solves t * t + 2 * b * t + c = 0, which needs dir to be a unit vector. With radius 1 and the
  // centre 3 ahead, b is -3, c is 8, disc is 1 and the nearer root is 2.
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  hit.distance = t;
  hit.normal = glm::normalize(origin + dir * t - s.center);
  return true;
}

}  // namespace

Shape Shape::fromLocal(const LocalShape& local, const glm::mat4& m) {
  Shape s;
  s.kind = local.kind;
  s.center = glm::vec3(m * glm::vec4(local.center, 1));
  if (local.kind == ShapeKind::Sphere) {
    s.radius = std::abs(local.radius) * maxAxisScale(m);
    return s;
  }
  for (int i = 0; i < 3; ++i) {
    // Each matrix column carries rotation and scale together, so its length becomes the half
    // extent: size 0.5 under scale 4 gives 1.
    const glm::vec3 column = glm::vec3(m[i]) * (std::abs(local.size[i]) * 0.5f);
    const float len = glm::length(column);
    if (len > kEpsilon) s.axis[i] = column / len;  // a flat box keeps its unit axis
    s.half[i] = len;
  }
  return s;
}

Bounds Shape::bounds() const {
  if (kind == ShapeKind::Sphere) return {center - glm::vec3(radius), center + glm::vec3(radius)};
  // Taking absolute values adds up the farthest corner for each world axis; a square of half
  // extent 1 turned 45 degrees reaches about 1.414.
  const glm::vec3 reach =
      glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
  return {center - reach, center + reach};
}

float Shape::widthAlong(const glm::vec3& u) const {
  if (kind == ShapeKind::Sphere) return 2 * radius;
  return 2 * (half.x * std::abs(glm::dot(axis[0], u)) + half.y * std::abs(glm::dot(axis[1], u)) +
              half.z * std::abs(glm::dot(axis[2], u)));
}

bool intersect(const Shape& a, const Shape& b, Contact* out) {
  if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) return sphereSphere(a, b, out);
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return boxBox(a, b, out);
  if (a.kind == ShapeKind::Box) return boxSphere(a, b, out);
  if (!boxSphere(b, a, out)) return false;
  // The shapes were swapped for the call, so the normal came back pointing from b to a.
  if (out) out->normal = -out->normal;
  return true;
}

bool intersectSwept(const Shape& a, const glm::vec3& motion, const Shape& b) {
  if (intersect(a, b)) return true;
  const float len = glm::length(motion);
  if (len <= kEpsilon) return false;
  // Samples close enough that consecutive ones overlap along the path.
  const glm::vec3 dir = motion / len;
  // Half the summed widths is how far the shapes can shift along the path and still overlap. Two
  // shapes 1 wide with a motion of 5 get spacing 1 and five samples; the lower bound avoids
  // dividing by zero.
  const float spacing = std::max(0.5f * (a.widthAlong(dir) + b.widthAlong(dir)), kEpsilon);
  const int samples = std::clamp(static_cast<int>(std::ceil(len / spacing)), 1, kMaxSweepSamples);
  Shape earlier = a;
  for (int i = 1; i <= samples; ++i) {
    // Walks back from the current position, and the last sample lands exactly on the start of the
    // motion.
    earlier.center = a.center - motion * (static_cast<float>(i) / static_cast<float>(samples));
    if (intersect(earlier, b)) return true;
  }
  return false;
}

bool raycast(const Shape& s, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             RayHit& hit) {
  return s.kind == ShapeKind::Box ? rayBox(s, origin, direction, maxDistance, hit)
                                  : raySphere(s, origin, direction, maxDistance, hit);
}

}  // namespace tw
