// Coins and power-ups floating over the lanes. They face -z, towards the oncoming boat, and
// are centred on their origin so the game can spin and bob them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/ModelFamilies.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::frontShape;

// Builds the meshes for six pickups out of primitives added to a MeshBuilder that the caller
// passes in. Details are layered by depth: an emblem or slat overlaps the surface below it and
// stands slightly proud, so the two do not share a plane. Two helpers serve several models: one
// returns a star outline for extrusion, the other turns a point list into thick lettering. The
// builders keep no state between calls, and the table at the end pairs them with their model
// names.
constexpr float kPi = std::numbers::pi_v<float>;

// Alternates outer and inner radii counter-clockwise from straight up. With 5 points that gives 10
// vertices 36 degrees apart, the first at (0, outer).
MeshBuilder::Outline star(int points, float outer, float inner) {
  MeshBuilder::Outline o;
  for (int i = 0; i < points * 2; ++i) {
    const float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 ? inner : outer;
    o.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return o;
}

// A polyline of rounded strokes in the xy plane at depth z, for lettering.
void strokes(MeshBuilder& b, const std::vector<glm::vec2>& points, float width, float z,
             float depth, const glm::vec4& color) {
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 p(points[i], z);
    // The quarter turn lays the cylinder's axis along z, so its y scale becomes the stroke's
    // depth. These discs round the ends and fill the corners between segments.
    b.cylinder(place(p, {width, depth, width}, {90, 0, 0}), 8, color);
    // The last point has no successor and gets only its disc; six points make six discs and five
    // bars.
    if (i + 1 < points.size())
      b.box(parts::span(p, glm::vec3(points[i + 1], z), width, depth), color);
  }
}

void coin(MeshBuilder& b) {
  b.cylinder(place({0, 0, 0}, {1.2f, 0.14f, 1.2f}, {90, 0, 0}), 16, pal::gold);
  b.torus(place({0, 0, 0}, glm::vec3(1), {90, 0, 0}), 0.55f, 0.07f, 16, 4, pal::goldDark);
  for (float z : {-0.08f, 0.08f})
    frontShape(b, {0, 0, z}, star(5, 0.36f, 0.16f), 0.04f, pal::goldDark);
}

void magnet(MeshBuilder& b) {
  // A horseshoe: half a ring over two straight legs, silver poles at the open end.
  std::vector<std::vector<glm::vec3>> rings;
  // Eight steps need nine rings, as both ends of the half circle are included.
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi * static_cast<float>(i) / kSteps;
    const glm::vec3 c(0.42f * std::cos(a), 0.2f + 0.42f * std::sin(a), 0);
    const glm::vec3 out(std::cos(a), std::sin(a), 0);
    rings.push_back(
        {c + out * 0.16f + glm::vec3(0, 0, -0.16f), c + out * 0.16f + glm::vec3(0, 0, 0.16f),
         c - out * 0.16f + glm::vec3(0, 0, 0.16f), c - out * 0.16f + glm::vec3(0, 0, -0.16f)});
  }
  b.loft(glm::mat4(1), rings, false, false, pal::magnetRed);
  for (float s : {-1.0f, 1.0f}) {
    // The leg spans y -0.3 to 0.2, meeting the arc's end at 0.2 with the same 0.32 square section;
    // the pole continues down to -0.6.
    b.box(place({s * 0.42f, -0.05f, 0}, {0.32f, 0.5f, 0.32f}), pal::magnetRed);
    b.box(place({s * 0.42f, -0.45f, 0}, {0.34f, 0.3f, 0.34f}), pal::metal);
  }
}

void shield(MeshBuilder& b) {
  const MeshBuilder::Outline outline{{-0.6f, 0.6f},    {0, 0.72f},      {0.6f, 0.6f},
                                     {0.58f, 0.0f},    {0.35f, -0.45f}, {0, -0.72f},
                                     {-0.35f, -0.45f}, {-0.58f, 0.0f}};
  frontShape(b, {0, 0, 0}, outline, 0.14f, pal::gold);
  MeshBuilder::Outline inner;
  for (const glm::vec2& p : outline) inner.push_back(p * 0.8f);
  // Pickups spin, so both faces carry the emblem.
  frontShape(b, {0, 0, 0}, inner, 0.22f, pal::paintBlue);
  // Thickness does the layering: 0.14, 0.22 and 0.3 about one centre leave each layer 0.04 proud
  // of the last, front and back.
  frontShape(b, {0, 0.02f, 0}, star(5, 0.3f, 0.13f), 0.3f, pal::paintWhite);
}

void multiplier(MeshBuilder& b) {
  b.cylinder(place({0, 0, 0}, {1.4f, 0.2f, 1.4f}, {90, 0, 0}), 14, pal::hex(0x8e44ad));
  b.torus(place({0, 0, 0}, glm::vec3(1), {90, 0, 0}), 0.66f, 0.07f, 14, 4, pal::gold);
  for (float side : {-1.0f, 1.0f}) {
    // Both faces read "x2": mirror the lettering for the back.
    b.pushTransform(place({0, 0, 0}, glm::vec3(1), {0, side > 0 ? 180.0f : 0.0f, 0}));
    // The disc's face is at z -0.1 and the strokes span -0.15 to -0.09, so they are rooted in it.
    strokes(b, {{-0.42f, 0.18f}, {-0.12f, -0.2f}}, 0.1f, -0.12f, 0.06f, pal::paintWhite);
    strokes(b, {{-0.42f, -0.2f}, {-0.12f, 0.18f}}, 0.1f, -0.12f, 0.06f, pal::paintWhite);
    strokes(b,
            {{0.06f, 0.2f},
             {0.2f, 0.3f},
             {0.36f, 0.22f},
             {0.36f, 0.08f},
             {0.06f, -0.25f},
             {0.4f, -0.25f}},
            0.1f, -0.12f, 0.06f, pal::paintWhite);
    // Balances the push, so the half turn does not carry over to later geometry.
    b.popTransform();
  }
}

void medicalKit(MeshBuilder& b) {
  b.box(place({0, 0, 0}, {1.3f, 0.95f, 0.7f}), pal::paintWhite);
  b.box(place({0, 0.42f, 0}, {1.34f, 0.1f, 0.74f}), pal::heartRed);
  for (float z : {-0.36f, 0.36f}) {
    b.box(place({0, -0.05f, z}, {0.5f, 0.16f, 0.03f}), pal::heartRed);
    b.box(place({0, -0.05f, z}, {0.16f, 0.5f, 0.03f}), pal::heartRed);
  }
  // Stood upright with its centre just above the case top at 0.475, so the lower half is hidden
  // and the rest reads as a handle.
  b.torus(place({0, 0.52f, 0}, glm::vec3(1), {90, 0, 0}), 0.2f, 0.04f, 8, 3, pal::metalDark);
}

void ammo(MeshBuilder& b) {
  b.box(place({0, 0, 0}, {1.3f, 0.8f, 0.9f}), pal::wood);
  for (float y : {-0.28f, 0.28f})
    for (float z : {-0.46f, 0.46f}) b.box(place({0, y, z}, {1.34f, 0.14f, 0.04f}), pal::woodDark);
  // These reach z -0.485, just ahead of the slats at -0.48, to avoid coplanar faces where they
  // cross.
  for (float x : {-0.5f, 0.5f}) b.box(place({x, 0, -0.46f}, {0.12f, 0.8f, 0.05f}), pal::woodDark);
  frontShape(b, {0, 0, -0.48f},
             {{-0.12f, -0.2f},
              {0.12f, -0.2f},
              {0.12f, 0.05f},
              {0.24f, 0.05f},
              {0, 0.26f},
              {-0.24f, 0.05f},
              {-0.12f, 0.05f}},
             0.03f, pal::paintYellow);
  // Arrows bundled in the open top.
  for (int i = 0; i < 3; ++i) {
    const float x = -0.3f + 0.3f * static_cast<float>(i);
    // Starts inside the crate, whose top is at y 0.4, so only the upper part shows.
    parts::rod(b, {x, 0.2f, 0}, {x + 0.05f, 0.95f, 0.05f}, 0.06f, 4, pal::woodLight);
    b.box(place({x + 0.05f, 0.85f, 0.05f}, {0.02f, 0.2f, 0.16f}), pal::paintRed);
    b.cone(place({x, 0.18f, 0}, {0.1f, 0.14f, 0.1f}), 4, pal::metal);
  }
}

}  // namespace

std::vector<ModelEntry> pickupModels() {
  return {{"Coin", coin},
          {"Magnet", magnet},
          {"Shield", shield},
          {"Multiplier", multiplier},
          {"MedicalKit", medicalKit},
          {"Ammo", ammo}};
}

}  // namespace tw::models
