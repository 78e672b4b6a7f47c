// Still obstacles of the rivers and the sea. Lane obstacles are 1.5-4.5 wide with their
// waterline at y = 0; bridges span the whole river.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/ModelFamilies.h"
#include "content/models/Models.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::beam;
using parts::hash01;
using parts::hashRange;
using parts::rock;
using parts::rod;

constexpr float kPi = std::numbers::pi_v<float>;

void rock1(MeshBuilder& b) {
  rock(b, {0, 0.5f, 0}, {3.6f, 2.8f, 3.2f}, pal::stone, 11);
  rock(b, {1.3f, 0.1f, -0.8f}, {1.4f, 1.1f, 1.3f}, pal::stoneLight, 12);
  rock(b, {-0.4f, 1.75f, 0.2f}, {1.6f, 0.35f, 1.4f}, pal::grassDark, 13);
}

void rock2(MeshBuilder& b) {
  rock(b, {-0.8f, 0.4f, 0}, {2.6f, 2.4f, 2.6f}, pal::stoneBrown, 21);
  rock(b, {1.0f, 0.2f, 0.4f}, {2.0f, 1.7f, 2.0f}, pal::stone, 22);
  rock(b, {0.2f, 0.0f, -1.1f}, {1.3f, 1.0f, 1.2f}, pal::stoneLight, 23);
}

void rock3(MeshBuilder& b) {
  const size_t from = b.mark();
  b.frustum(place({0, 1.4f, 0}, {3.2f, 4.4f, 3.0f}), 7, 0.45f, pal::stone);
  // Runs before the two rocks are added, so only the frustum made since the mark is roughened.
  b.jitter(from, 0.3f, 31);
  rock(b, {0.9f, 0.0f, 0.6f}, {1.6f, 1.2f, 1.5f}, pal::stoneDark, 32);
  rock(b, {0, 3.55f, 0}, {1.4f, 0.4f, 1.3f}, pal::grassDark, 33);
}

void woodenLog(MeshBuilder& b) {
  // The 90 degree roll lays the cylinder along x, so 4.2 is the log's length across the lane. The
  // pale end discs sit at half of that, 2.1, and are narrower than the log (0.72 against 0.9),
  // which leaves a ring of bark showing.
  b.cylinder(place({0, 0.25f, 0}, {0.9f, 4.2f, 0.9f}, {0, 0, 90}), 8, pal::bark);
  for (float s : {-1.0f, 1.0f})
    b.cylinder(place({s * 2.1f, 0.25f, 0}, {0.72f, 0.04f, 0.72f}, {0, 0, 90}), 8, pal::woodLight);
  rod(b, {0.6f, 0.5f, 0}, {1.1f, 1.2f, 0.3f}, 0.2f, 5, pal::bark);
  b.icoSphere(place({1.2f, 1.35f, 0.35f}, {0.5f, 0.4f, 0.5f}), 0, pal::leaf);
}

void barrelBody(MeshBuilder& b, const glm::vec4& body, const glm::vec4& hoop) {
  // The profile is a list of (radius, height) pairs; starting and ending at radius 0 closes the
  // bottom and the lid.
  b.lathe(glm::mat4(1), {{0, -0.25f}, {0.55f, -0.25f}, {0.68f, 0.55f}, {0.55f, 1.35f}, {0, 1.35f}},
          12, body);
  for (float y : {-0.05f, 0.55f, 1.15f}) {
    // The exact float comparison works because y comes from the same literal in the list above.
    // The middle hoop sits at the widest point, 0.68; at the other two heights the wall is about
    // 0.58 in radius, so 0.6 lies just outside it.
    const float r = y == 0.55f ? 0.68f : 0.6f;
    b.torus(place({0, y, 0}), r, 0.045f, 12, 3, hoop);
  }
}

// The explosive barrel: red, with a warning plate and a fuse cap, so it reads as dangerous
// next to the plain wooden one.
void barrelExplosive(MeshBuilder& b) {
  barrelBody(b, pal::paintRed, pal::metalDark);
  const MeshBuilder::Outline diamond{{0, 0.32f}, {0.32f, 0}, {0, -0.32f}, {-0.32f, 0}};
  for (float yaw : {0.0f, 180.0f}) {
    // Turning the whole frame by 180 degrees repeats the plate on the back, at z = -0.68, without
    // a second set of coordinates. Each push needs its pop, or the second turn and the fuse cap
    // would inherit the rotation.
    b.pushTransform(place({0, 0, 0}, glm::vec3(1), {0, yaw, 0}));
    parts::frontShape(b, {0, 0.55f, 0.68f}, diamond, 0.05f, pal::paintYellow);
    parts::frontShape(b, {0, 0.55f, 0.7f},
                      {{-0.06f, 0.18f},
                       {0.1f, 0.18f},
                       {0.0f, 0.02f},
                       {0.1f, 0.02f},
                       {-0.08f, -0.2f},
                       {-0.02f, -0.02f},
                       {-0.12f, -0.02f}},
                      0.03f, pal::paintBlack);
    b.popTransform();
  }
  b.cylinder(place({0.2f, 1.4f, 0.1f}, {0.2f, 0.12f, 0.2f}), 6, pal::metal);
  // Glow is a setting of the builder that applies to what is added next, so it goes back to 0
  // straight after the spark.
  b.setGlow(1);
  b.icoSphere(place({0.2f, 1.52f, 0.1f}, glm::vec3(0.12f)), 0, pal::lavaHot);
  b.setGlow(0);
}

void barrelWooden(MeshBuilder& b) {
  barrelBody(b, pal::wood, pal::metalDark);
  b.cylinder(place({0, 1.36f, 0}, {1.05f, 0.02f, 1.05f}), 12, pal::woodLight);
}

void fallingTree(MeshBuilder& b) {
  // Stands upright with the foot of the trunk at y = 0, so a rotation about the origin tips the
  // tree around its roots.
  b.frustum(place({0, 3.0f, 0}, {0.9f, 6.0f, 0.9f}), 7, 0.6f, pal::bark);
  for (int i = 0; i < 4; ++i) {
    const float a = kPi * 0.5f * static_cast<float>(i);
    rod(b, {0, 0.4f, 0}, {0.9f * std::cos(a), -0.2f, 0.9f * std::sin(a)}, 0.35f, 5, pal::bark);
  }
  rock(b, {0, 6.8f, 0}, {4.4f, 3.4f, 4.4f}, pal::leaf, 41);
  rock(b, {1.1f, 5.6f, 0.6f}, {2.6f, 2.2f, 2.6f}, pal::leafDark, 42);
  rock(b, {-1.2f, 6.0f, -0.4f}, {2.4f, 2.0f, 2.4f}, pal::grassDark, 43);
  rod(b, {0, 4.2f, 0}, {1.4f, 5.2f, 0.2f}, 0.3f, 5, pal::bark);
}

void branch(MeshBuilder& b) {
  rod(b, {-2.6f, 0, 0}, {2.6f, 0.2f, 0}, 0.35f, 6, pal::bark);
  const glm::vec3 twigs[] = {{-1.6f, 0.8f, 0.6f},
                             {-0.4f, -0.2f, -0.9f},
                             {0.8f, 0.9f, 0.5f},
                             {1.8f, 0.1f, -0.7f},
                             {2.7f, 0.6f, 0.3f}};
  for (int i = 0; i < 5; ++i) {
    // A twig starts 0.6 short of its tip in x, so they all lean towards +x. The roots run from x =
    // -2.2 to 2.1, inside the branch's own -2.6 to 2.6; a tip moved further out could leave its
    // twig detached.
    const glm::vec3 root(twigs[i].x - 0.6f, 0.1f, 0);
    rod(b, root, twigs[i], 0.14f, 5, pal::bark);
    rock(b, twigs[i], glm::vec3(hashRange(51, i, 0.8f, 1.2f)), i % 2 ? pal::leaf : pal::leafDark,
         52 + i);
  }
}

void mountainWall(MeshBuilder& b) {
  const size_t from = b.mark();
  b.box(place({0, 3.5f, 0}, {4.6f, 8.0f, 3.0f}), pal::stone);
  b.jitter(from, 0.35f, 61);
  // Strata across the face.
  for (int i = 0; i < 3; ++i) {
    // A new mark for each band keeps the jitter off the wall and off the bands already placed. The
    // bands are 0.2 wider and deeper than the wall, so they stand out as ledges.
    const size_t s = b.mark();
    b.box(place({0, 1.2f + 2.4f * static_cast<float>(i), 0}, {4.8f, 0.5f, 3.2f}),
          i % 2 ? pal::stoneBrown : pal::stoneLight);
    b.jitter(s, 0.2f, 62 + i);
  }
  rock(b, {0.3f, 7.6f, 0}, {3.8f, 1.4f, 2.6f}, pal::stoneDark, 65);
  rock(b, {-1.6f, 0.2f, 1.2f}, glm::vec3(1.4f), pal::stoneLight, 66);
}

// Half the length of a bridge: 11, one past the water's edge, so both ends lie over the banks.
constexpr float kBridgeHalf = kRiverHalfWidth + 1.0f;
// Height of the middle of the deck planks; posts and railings are measured from it.
constexpr float kDeckY = 2.2f;

void bridgePosts(MeshBuilder& b) {
  // The posts stand halfway between lane centres (-6, 0, 6) and at the outer lane edges, leaving
  // the lanes open. They reach from y = -1.2 to kDeckY: with 2.2 the centre is 0.5 and the length
  // 3.4. The foot stays at -1.2 if the deck height changes.
  for (float x : {-9.0f, -3.0f, 3.0f, 9.0f})
    for (float z : {-1.3f, 1.3f})
      b.cylinder(place({x, (kDeckY - 1.2f) / 2, z}, {0.35f, kDeckY + 1.2f, 0.35f}), 6,
                 pal::woodDark);
}

void railing(MeshBuilder& b, float x0, float x1, float z, float sag) {
  // The 0.01 keeps a post at x1 despite rounding when the length is a multiple of 2. Otherwise the
  // rail runs on past the last post: from -10.5 to 10.5 that post stands at 9.5.
  for (float x = x0; x <= x1 + 0.01f; x += 2.0f)
    b.box(place({x, kDeckY + 0.55f, z}, {0.16f, 0.9f, 0.16f}), pal::woodDark);
  // sag moves only the x1 end of the rail; the posts keep their height, and 0 gives a level rail.
  beam(b, {x0, kDeckY + 1.0f, z}, {x1, kDeckY + 1.0f - sag, z}, 0.14f, pal::wood);
}

void woodenBridge(MeshBuilder& b) {
  bridgePosts(b);
  for (int i = 0; i < 2; ++i) {
    const float x = static_cast<float>(i) * 2 - 1;
    beam(b, {-kBridgeHalf, kDeckY - 0.25f, x * 1.1f}, {kBridgeHalf, kDeckY - 0.25f, x * 1.1f}, 0.3f,
         pal::woodDark);
  }
  // n numbers the planks, since x is a float and can't serve as a hash key. It picks the small
  // sideways shift and makes planks 0, 3, 6 and so on the lighter ones. Planks 0.72 wide at steps
  // of 0.8 leave gaps of 0.08.
  int n = 0;
  for (float x = -kBridgeHalf + 0.4f; x < kBridgeHalf; x += 0.8f, ++n)
    b.box(place({x, kDeckY, hashRange(71, n, -0.08f, 0.08f)}, {0.72f, 0.16f, 3.0f}),
          n % 3 ? pal::wood : pal::woodLight);
  for (float z : {-1.4f, 1.4f}) railing(b, -kBridgeHalf + 0.5f, kBridgeHalf - 0.5f, z, 0);
}

void brokenBridge(MeshBuilder& b) {
  bridgePosts(b);
  // Two halves hang from the far posts, sagging towards a gap over the middle lane.
  for (float side : {-1.0f, 1.0f}) {
    // Moves the origin to the bank end of this half, so the roll pivots there and plank positions
    // are measured inwards from the bank. The sign of side mirrors the two halves.
    b.pushTransform(place({side * kBridgeHalf, kDeckY, 0}, glm::vec3(1), {0, 0, side * -9.0f}));
    int n = 0;
    for (float x = 0.4f; x < kBridgeHalf - 2.5f; x += 0.8f, ++n) {
      // The loop step still runs after continue, so the later planks keep their places and
      // numbers.
      if (side > 0 && n == 5) continue;  // a missing plank
      b.box(place({-side * x, 0, 0}, {0.72f, 0.16f, 3.0f}, {0, hashRange(72, n, -6, 6), 0}),
            n % 3 ? pal::wood : pal::woodLight);
    }
    // Must come before railing, which works in the bridge's own coordinates.
    b.popTransform();
    railing(b, side < 0 ? -kBridgeHalf + 0.5f : 4.0f, side < 0 ? -4.0f : kBridgeHalf - 0.5f, -1.4f,
            side * 0.8f);
  }
  // Loose planks dangling into the gap on frayed rope.
  for (float x : {-2.2f, 1.9f}) {
    rod(b, {x, kDeckY - 0.8f, 0.6f}, {x * 0.9f, kDeckY - 2.0f, 0.7f}, 0.05f, 4, pal::rope);
    // The plank's centre is 0.6 below the end of the rope, half its height, so its top edge meets
    // the rope. The tilt follows x, about -13 and 11 degrees, so the two lean opposite ways.
    b.box(place({x * 0.88f, kDeckY - 2.6f, 0.7f}, {0.7f, 1.2f, 0.14f}, {0, 20, x * 6}), pal::wood);
  }
}

void treeBridge(MeshBuilder& b) {
  // Laid along x by the 90 degree roll. The length is 24, so the trunk reaches about 2 past the
  // water's edge on either side.
  b.cylinder(place({0, 1.0f, 0}, {1.4f, 2 * kBridgeHalf + 2, 1.3f}, {0, 8, 90}), 8, pal::bark);
  // The torn root plate at one end and the broken crown at the other.
  rock(b, {kBridgeHalf + 1.4f, 1.3f, -0.2f}, {1.2f, 3.4f, 3.2f}, pal::earth, 81);
  for (int i = 0; i < 5; ++i) {
    // Five roots at steps of 72 degrees fan out in the y-z plane, around the trunk's axis, to a
    // radius of 1.6.
    const float a = 2 * kPi * static_cast<float>(i) / 5;
    rod(b, {kBridgeHalf + 1.0f, 1.2f, 0},
        {kBridgeHalf + 1.6f, 1.2f + 1.6f * std::sin(a), 1.6f * std::cos(a)}, 0.2f, 4, pal::bark);
  }
  for (int i = 0; i < 4; ++i) {
    // Crown branches start at x = -10, -8.6, -7.2 and -5.8. Odd ones lean to +z and even ones to
    // -z, and the leaf clump repeats that test so it stays near its branch's tip.
    const float x = -kBridgeHalf + 1.0f + 1.4f * static_cast<float>(i);
    rod(b, {x, 1.4f, 0}, {x - 0.8f, 2.8f + 0.3f * static_cast<float>(i % 2), i % 2 ? 1.0f : -1.0f},
        0.18f, 4, pal::bark);
    rock(b, {x - 0.9f, 3.0f, i % 2 ? 1.1f : -1.1f}, glm::vec3(1.2f), pal::leafDark, 82 + i);
  }
  for (float x : {-4.5f, 5.0f}) rod(b, {x, 1.4f, 0}, {x + 0.5f, 2.3f, 0.2f}, 0.22f, 4, pal::bark);
}

void iceChunk(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& size, uint32_t seed) {
  // The seed drives both the shape and the choice between blue and white, so changing it to get
  // another shape may also change the colour.
  rock(b, centre, size, hash01(seed, 9) < 0.5f ? pal::ice : pal::paintWhite, seed);
}

void iceberg(MeshBuilder& b) {
  iceChunk(b, {0, 1.6f, 0}, {4.2f, 5.0f, 3.6f}, 91);
  iceChunk(b, {0.6f, 3.6f, 0.3f}, {2.2f, 3.0f, 2.0f}, 92);
  iceChunk(b, {-1.3f, 0.6f, 0.8f}, {2.0f, 2.0f, 2.0f}, 93);
  // Centred below the waterline and wider than the ice above (5.2 against 4.2), so it shows as a
  // darker shelf around the foot.
  rock(b, {0, -0.6f, 0}, {5.2f, 1.6f, 4.6f}, pal::iceShadow, 94);
}

void iceFloe(MeshBuilder& b) {
  const size_t from = b.mark();
  b.cylinder(place({0, 0.1f, 0}, {4.2f, 0.5f, 3.4f}), 9, pal::ice);
  b.jitter(from, 0.18f, 95);
  iceChunk(b, {0.9f, 0.4f, -0.4f}, {1.0f, 0.6f, 0.9f}, 96);
}

void seaMine(MeshBuilder& b) {
  b.icoSphere(place({0, 0.75f, 0}, glm::vec3(1.4f)), 1, pal::metalDark);
  // Horns on the faces of an icosahedron, pointing out.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  // The twelve directions are the corners of an icosahedron, with t the golden ratio, which
  // spreads the horns evenly over the ball.
  const glm::vec3 dirs[] = {{0, 1, t},  {0, 1, -t},  {1, t, 0},  {-1, t, 0},
                            {t, 0, 1},  {-t, 0, 1},  {t, 0, -1}, {-t, 0, -1},
                            {0, -1, t}, {0, -1, -t}, {1, -t, 0}, {-1, -t, 0}};
  for (const glm::vec3& d : dirs) {
    // The raw directions are about 1.9 long. Unless scaled to 1, a horn would start 1.14 from the
    // centre, clear of the ball's 0.7 radius; at 0.6 its base is buried.
    const glm::vec3 n = glm::normalize(d);
    const glm::vec3 centre(0, 0.75f, 0);
    b.cone(parts::span(centre + n * 0.6f, centre + n * 0.95f, 0.22f, 0.22f), 5, pal::metal);
  }
  b.torus(place({0, 0.75f, 0}), 0.71f, 0.06f, 14, 3, pal::paintRed);
  b.setGlow(1);
  b.icoSphere(place({0, 1.55f, 0}, glm::vec3(0.18f)), 0, pal::paintRed);
  b.setGlow(0);
}

void lighthouse(MeshBuilder& b) {
  rock(b, {0, 0.2f, 0}, {5.0f, 2.2f, 4.6f}, pal::stone, 101);
  constexpr int kBands = 5;
  for (int i = 0; i < kBands; ++i) {
    const float y0 = 1.0f + 2.2f * static_cast<float>(i);
    const float r0 = 3.0f - 0.2f * static_cast<float>(i);
    // The last factor is the top width relative to the base, chosen so that each band ends as wide
    // as the next begins: the first goes from 3.0 to 2.8, the fifth from 2.2 to 2.0. With an odd
    // number of bands both ends of the tower are red.
    b.frustum(place({0, y0 + 1.1f, 0}, {r0, 2.2f, r0}), 10, (r0 - 0.2f) / r0,
              i % 2 ? pal::paintWhite : pal::paintRed);
  }
  // Top of the tower, 12 with five bands. The gallery, lamp and roof are stacked from here, so
  // they follow if kBands changes, but the door below has a fixed place.
  const float top = 1.0f + 2.2f * kBands;
  b.cylinder(place({0, top + 0.1f, 0}, {3.0f, 0.2f, 3.0f}), 10, pal::paintBlack);
  b.torus(place({0, top + 0.8f, 0}), 1.4f, 0.05f, 12, 3, pal::paintBlack);
  b.setGlow(1);
  b.cylinder(place({0, top + 0.85f, 0}, {1.5f, 1.3f, 1.5f}), 8, pal::lavaHot);
  b.setGlow(0);
  b.cone(place({0, top + 2.0f, 0}, {2.0f, 1.1f, 2.0f}), 8, pal::paintRed);
  b.icoSphere(place({0, top + 2.6f, 0}, glm::vec3(0.25f)), 0, pal::paintBlack);
  b.box(place({0, 3.2f, 1.45f}, {0.7f, 1.1f, 0.12f}), pal::woodDark);
}

void hut(MeshBuilder& b, const glm::vec3& at) {
  // at is the middle of the floor. The roof starts 0.15 below the top of the wall, so no gap
  // shows, and overhangs it by 0.5 all round.
  b.cylinder(place(at + glm::vec3(0, 0.9f, 0), {2.6f, 1.8f, 2.6f}), 8, pal::woodLight);
  b.cone(place(at + glm::vec3(0, 2.45f, 0), {3.6f, 1.6f, 3.6f}), 8, pal::paintYellow);
  b.box(place(at + glm::vec3(0, 0.6f, 1.26f), {0.7f, 1.2f, 0.1f}), pal::woodDark);
}

void island(MeshBuilder& b) {
  b.lathe(glm::mat4(1), {{0, -1.5f}, {13.0f, -1.5f}, {12.0f, 0.2f}, {9.0f, 1.0f}, {0, 1.6f}}, 14,
          pal::sand);
  // Marked after the sand, so the jitter roughens the grass mound alone and the beach keeps its
  // smooth outline. The mound's rim starts at y = 0.8, slightly under the sand there, which hides
  // the seam.
  const size_t from = b.mark();
  b.lathe(place({1.5f, 0, -1.0f}), {{0, 0.8f}, {7.5f, 0.8f}, {5.5f, 1.9f}, {0, 2.4f}}, 10,
          pal::grass);
  b.jitter(from, 0.25f, 111);
  // The floor is set below the grass, which is about 2.3 high at this spot, so the sloping ground
  // leaves no gap under the walls.
  hut(b, {2.5f, 1.9f, -2.0f});
  parts::palm(b, {-4.0f, 1.2f, 2.0f}, 6.5f, -18, 112);
  parts::palm(b, {-1.0f, 1.6f, 4.5f}, 5.5f, 14, 113);
  parts::palm(b, {5.5f, 1.8f, 2.5f}, 7.0f, 20, 114);
  for (uint32_t i = 0; i < 4; ++i) {
    // The angles are hashed, not spaced, so rocks may overlap. At radius 10.5 the sand is 0.6
    // high, so a centre at 0.3 leaves them partly sunk.
    const float a = 2 * kPi * hash01(115, i);
    rock(b, {10.5f * std::cos(a), 0.3f, 10.5f * std::sin(a)},
         glm::vec3(hashRange(116, i, 1.2f, 2.2f)), pal::stone, 117 + i);
  }
}

void fireball(MeshBuilder& b) {
  b.setGlow(1);
  b.icoSphere(place({0, 0, 0}, glm::vec3(1.0f)), 1, pal::lava);
  // Pushed 0.12 forward so the hot core just breaks through the front: it reaches z = 0.52 where
  // the outer ball ends at 0.5.
  b.icoSphere(place({0, 0, 0.12f}, glm::vec3(0.8f)), 0, pal::lavaHot);
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 6;
    // The flames widen from radius 0.3 to 0.5 as they run back to z = -1.1, so the tail trails
    // behind a ball flying towards +z.
    b.cone(parts::span({0.3f * std::cos(a), 0.3f * std::sin(a), 0},
                       {0.5f * std::cos(a), 0.5f * std::sin(a), -1.1f}, 0.35f, 0.35f),
           4, pal::ember);
  }
  b.setGlow(0);
}

}  // namespace

std::vector<ModelEntry> obstacleModels() {
  // Both the full catalogue and the in-play list are filled from this table, so an entry added
  // here also gets a colour-blind-safe copy. A name must be unique across all families because
  // lookup stops at the first match, and must be a literal or live as long, since ModelEntry holds
  // only a view of it.
  return {{"Rock", rock1},
          {"Rock2", rock2},
          {"Rock3", rock3},
          {"WoodenLog", woodenLog},
          {"Barrel1", barrelExplosive},
          {"Barrel", barrelWooden},
          {"Tree", fallingTree},
          {"Branch", branch},
          {"MountainWall", mountainWall},
          {"WoodenBridge", woodenBridge},
          {"BrokenBridge", brokenBridge},
          {"TreeBridge", treeBridge},
          {"Iceberg", iceberg},
          {"IceFloe", iceFloe},
          {"SeaMine", seaMine},
          {"Lighthouse", lighthouse},
          {"Island", island},
          {"Fireball", fireball}};
}

}  // namespace tw::models
