/*
 * Builds solids with MeshBuilder and compares the finished meshes with geometry worked out by
 * hand. A table of primitives goes through one parameterised test for winding, closedness and
 * volume, while the tests after it cover the closed flag, nested transforms, degenerate input,
 * seeded jitter and glow. Shapes gather in a builder until build() turns them into a mesh, so each
 * case starts with a fresh builder, and settings such as glow or a pushed transform affect what is
 * added after them.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "support/MeshChecks.h"

namespace tw {
namespace {

constexpr double kPi = std::numbers::pi;
const glm::vec4 kRed{1, 0, 0, 1};

// Cuts the polygon into equal triangles from its centre, each with two sides of the radius and an
// angle of 2 pi / sides between them. With 4 sides and radius 1 that is 0.5 * 4 * 1 * sin(90
// degrees) = 2, the area of the inscribed square.
double regularPolygonArea(int sides, double radius) {
  return 0.5 * sides * radius * radius * std::sin(2 * kPi / sides);
}

struct PrimitiveCase {
  const char* name;
  std::function<void(MeshBuilder&)> add;
  double volume;
  double tolerance;  // relative
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

// Each primitive must be a closed, outward-facing, flat-shaded solid of the expected size:
// a face wound the wrong way shows as a hole on screen and flips the volume's sign.
TEST_P(Primitive, IsClosedOutwardAndSized) {
  MeshBuilder b;
  GetParam().add(b);
  const Mesh mesh = b.build(GetParam().name);
  ASSERT_FALSE(mesh.indices.empty());
  EXPECT_EQ(meshcheck::flatShadingFault(mesh), "");
  EXPECT_EQ(meshcheck::closedSurfaceFault(mesh), "");
  // The tolerance is a share of the volume, so a sphere of pi / 6 = 0.524 with 0.05 may be off by
  // 0.026. Round shapes need that room because their flat facets enclose less than the true curve.
  EXPECT_NEAR(meshcheck::signedVolume(mesh), GetParam().volume,
              GetParam().volume * GetParam().tolerance);
  EXPECT_TRUE(mesh.closed) << "a closed solid may have its far faces culled";
}

// About 0.776, where a true circle has 0.785. The gap of about 1 percent is far above the 1e-4
// tolerance, so the polygon's area must be used. The height is 1, which makes this the volume too.
const double kCylinder24 = regularPolygonArea(24, 0.5);

INSTANTIATE_TEST_SUITE_P(
    MeshBuilder, Primitive,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [](MeshBuilder& b) {
                        b.box(place({1, 2, 3}, {2, 3, 4}), kRed);
                      },
                      24, 1e-4},
        PrimitiveCase{"MirroredBox",
                      [](MeshBuilder& b) {
                        // A negative scale reverses the winding of transformed faces. The expected
                        // volume is still +2, so the builder has to turn them outward again.
                        b.box(place({0, 0, 0}, {-2, 1, 1}), kRed);
                      },
                      2, 1e-4},
        PrimitiveCase{"Cylinder", [](MeshBuilder& b) { b.cylinder(glm::mat4(1), 24, kRed); },
                      kCylinder24, 1e-4},
        PrimitiveCase{"Cone", [](MeshBuilder& b) { b.cone(glm::mat4(1), 24, kRed); },
                      kCylinder24 / 3, 1e-4},
        PrimitiveCase{"Frustum", [](MeshBuilder& b) { b.frustum(glm::mat4(1), 24, 0.5f, kRed); },
                      kCylinder24*(1 + 0.25 + 0.5) / 3, 1e-4},
        PrimitiveCase{"IcoSphere", [](MeshBuilder& b) { b.icoSphere(glm::mat4(1), 2, kRed); },
                      kPi / 6, 0.05},
        PrimitiveCase{"UvSphere", [](MeshBuilder& b) { b.uvSphere(glm::mat4(1), 16, 10, kRed); },
                      kPi / 6, 0.06},
        PrimitiveCase{"Torus",
                      [](MeshBuilder& b) { b.torus(glm::mat4(1), 0.5f, 0.1f, 32, 12, kRed); },
                      2 * kPi* kPi * 0.5 * 0.01, 0.06},
        PrimitiveCase{"Capsule", [](MeshBuilder& b) { b.capsule(glm::mat4(1), 1, 24, kRed); },
                      kPi * 0.25 + 4.0 / 3 * kPi * 0.125, 0.06},
        PrimitiveCase{"Wedge",
                      [](MeshBuilder& b) {
                        // Half of the 2 x 1 x 1 box around it, hence a volume of 1.
                        b.wedge(place({0, 0, 0}, {2, 1, 1}), kRed);
                      },
                      1, 1e-4},
        // A clockwise, concave L: the extrusion must cope with either orientation.
        PrimitiveCase{
            "ExtrudedL",
            [](MeshBuilder& b) {
              // A 2 x 2 square less a 1 x 1 corner leaves an area of 3, extruded over a depth of
              // 1.
              b.extrude(glm::mat4(1), {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, kRed);
            },
            3, 1e-4},
        // A profile with a ledge, where two rings share a centre.
        PrimitiveCase{"LatheWithLedge",
                      [](MeshBuilder& b) {
                        // Two stacked cylinders of height 1, with radius 1 below and 0.5 above, so
                        // their polygon areas add up to the volume.
                        b.lathe(glm::mat4(1),
                                {{0, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 2}, {0, 2}}, 32, kRed);
                      },
                      regularPolygonArea(32, 1) + regularPolygonArea(32, 0.5), 1e-4},
        // A U-shaped section skinned along z: concave rings and concave caps.
        PrimitiveCase{"LoftOfConcaveRing",
                      [](MeshBuilder& b) {
                        std::vector<std::vector<glm::vec3>> rings;
                        for (float z : {0.0f, 1.0f, 2.0f}) {
                          // The outline is 3 x 2 with a 1 x 1 notch in its top, an area of 5.
                          // Skinned from z = 0 to z = 2 it encloses 10.
                          rings.push_back({{0, 0, z},
                                           {3, 0, z},
                                           {3, 2, z},
                                           {2, 2, z},
                                           {2, 1, z},
                                           {1, 1, z},
                                           {1, 2, z},
                                           {0, 2, z}});
                        }
                        b.loft(glm::mat4(1), rings, true, true, kRed);
                      },
                      10, 1e-4},
        PrimitiveCase{"JitteredSphere",
                      [](MeshBuilder& b) {
                        b.icoSphere(glm::mat4(1), 1, kRed);
                        // Jitter must move corners that share a position together, or cracks would
                        // open and the closed surface check would fail.
                        b.jitter(0, 0.05f, 7);
                      },
                      kPi / 6, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// Culling the faces turned away is right only for closed, outward surfaces: anything open or
// inside out must stay drawn from both sides.
TEST(MeshBuilder, OnlyClosedOutwardMeshesAreMarkedClosed) {
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    bool closed;
  } cases[] = {
      {"two boxes",
       [](MeshBuilder& b) {
         b.box(glm::mat4(1), kRed);
         b.box(place({3, 0, 0}, {1, 2, 1}), kRed);
       },
       true},
      {"a sail",
       [](MeshBuilder& b) {
         b.quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, kRed);
       },
       false},
      {"a box and a flag",
       [](MeshBuilder& b) {
         // The triangle floats clear of the box, whose top is at y = 0.5. Its open edges alone
         // must make the whole mesh count as open.
         b.box(glm::mat4(1), kRed);
         b.triangle({0, 1, 0}, {1, 1.5f, 0}, {0, 2, 0}, kRed);
       },
       false},
      {"an open tube",
       [](MeshBuilder& b) {
         // Both cap flags are false, so the ends stay open.
         b.loft(glm::mat4(1),
                {{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {{1, 0, 2}, {0, 1, 2}, {-1, 0, 2}}}, false,
                false, kRed);
       },
       false},
  };
  for (const auto& c : cases) {
    MeshBuilder b;
    c.add(b);
    EXPECT_EQ(b.build(c.name).closed, c.closed) << c.name;
  }
  // Inside out: every face wound the other way.
  MeshBuilder b;
  b.box(glm::mat4(1), kRed);
  Mesh inverted = b.build("inverted");
  // Swapping two corners of a triangle reverses its winding and leaves the surface otherwise
  // unchanged.
  for (size_t t = 0; t < inverted.indices.size(); t += 3)
    std::swap(inverted.indices[t + 1], inverted.indices[t + 2]);
  // The flag is stored in the mesh, so it has to be computed again after the indices change.
  inverted.computeClosed();
  EXPECT_FALSE(inverted.closed);
}

TEST(MeshBuilder, PushedTransformsPlaceEverythingInside) {
  MeshBuilder b;
  // The inner transform applies first: the unit box grows to -1..1, then moves to 9..11 along x.
  // In the other order the move would be doubled and end at 19..21. The second box, added after
  // both pops, spans -0.5..0.5 and so sets the lower x bound.
  b.pushTransform(place({10, 0, 0}));
  b.pushTransform(place({0, 0, 0}, glm::vec3(2)));
  b.box(glm::mat4(1), kRed);
  b.popTransform();
  b.popTransform();
  b.box(glm::mat4(1), kRed);
  const Mesh mesh = b.build("Boxes");
  EXPECT_EQ(mesh.boundsMin, glm::vec3(-0.5f, -1, -1));
  EXPECT_EQ(mesh.boundsMax, glm::vec3(11, 1, 1));
}

TEST(MeshBuilder, BadInputGivesNoTrianglesRatherThanBrokenOnes) {
  MeshBuilder b;
  b.box(place({0, 0, 0}, {0, 1, 1}), kRed);               // flat: all faces degenerate or paired
  b.extrude(glm::mat4(1), {{0, 0}, {1, 1}}, kRed);        // not an outline
  b.loft(glm::mat4(1), {{{0, 0, 0}}}, true, true, kRed);  // one ring
  b.triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kRed);      // collinear
  const Mesh mesh = b.build("Nothing");
  EXPECT_EQ(meshcheck::flatShadingFault(mesh), "");
  // Normalising a zero-length normal gives NaN in all three components, so looking at x is enough.
  for (const Vertex& v : mesh.vertices) EXPECT_TRUE(std::isfinite(v.normal.x));
}

TEST(MeshBuilder, JitterIsSeededAndDeterministic) {
  auto jittered = [](uint32_t seed) {
    MeshBuilder b;
    b.icoSphere(glm::mat4(1), 1, kRed);
    b.jitter(0, 0.1f, seed);
    return b.build("Rock");
  };
  const Mesh a = jittered(3), again = jittered(3), other = jittered(4);
  // The sizes must match before the bytes are compared, or memcmp could read past the shorter
  // array.
  ASSERT_EQ(a.vertices.size(), again.vertices.size());
  EXPECT_EQ(
      0, std::memcmp(a.vertices.data(), again.vertices.data(), a.vertices.size() * sizeof(Vertex)));
  EXPECT_NE(a.vertices.front().position, other.vertices.front().position);
}

TEST(MeshBuilder, GlowIsCarriedInUvX) {
  MeshBuilder b;
  b.box(glm::mat4(1), kRed);
  b.setGlow(1);
  b.box(place({3, 0, 0}), kRed);
  const Mesh mesh = b.build("Lamp");
  // The first box ends at x = 0.5 and the second begins at 2.5, so x > 1 tells them apart. Glow
  // set between the two must not reach back to the first.
  for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.uv.x, v.position.x > 1 ? 1.0f : 0.0f);
}

}  // namespace
}  // namespace tw
