// Pieces of track variety: the headland and boulders of a river bend, and the islands that
// stand out at sea. The headland is a rocky spur that juts in from the outer bank over one
// piece's length, so the outer lane visibly runs aground at the bend.
#include "content/models/ModelFamilies.h"
#include "content/models/Models.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::hashRange;

// A spur of boulders from the bank (x = side × 18) in to the outer lane's edge, with pines on
// its crest; it rises toward the middle of the piece where the bend is sharpest.
void headland(MeshBuilder& b, float side) {
  for (int i = 0; i < 14; ++i) {
    const auto u = static_cast<uint32_t>(i);
    const float z = hashRange(u, 1, 0, kPatchLength);
    const float reach = 1 - std::abs(z - kPatchLength * 0.5f) / (kPatchLength * 0.5f);
    const float x = side * (kRiverHalfWidth + 8 - reach * 9 + hashRange(u, 2, -1.5f, 1.5f));
    const float s = 3 + reach * 4 + hashRange(u, 3, 0, 2);
    parts::rock(b, {x, s * 0.3f, z}, {s * 1.3f, s, s * 1.2f},
                i % 3 == 0 ? pal::stoneBrown : pal::stone, u * 7 + 3);
  }
  for (int i = 0; i < 6; ++i) {
    const auto u = static_cast<uint32_t>(i + 40);
    const float z = kPatchLength * (0.2f + 0.12f * static_cast<float>(i));
    parts::pineTree(b, {side * (kRiverHalfWidth + 9 + hashRange(u, 1, 0, 5)), 3, z},
                    hashRange(u, 2, 8, 13), u);
  }
}
void headlandRight(MeshBuilder& b) {
  headland(b, 1);
}
void headlandLeft(MeshBuilder& b) {
  headland(b, -1);
}

// The rock of the bend: a boulder pile filling the outer lane.
void bendRock(MeshBuilder& b) {
  parts::rock(b, {0, 1.2f, 0}, {5, 4, 4}, pal::stoneDark, 11);
  parts::rock(b, {-1.6f, 0.6f, 1.5f}, {2.6f, 2.2f, 2.4f}, pal::stone, 12);
  parts::rock(b, {1.8f, 0.5f, -1.2f}, {2.2f, 1.8f, 2}, pal::stoneLight, 13);
}

// Islands: sand shores, a grassy body and trees or a peak. Each one's height above the water
// is where the placer lifts it to (2, 11.49, 9.5, 7), so the base reaches down below the sea.
void island(MeshBuilder& b, float lift, float width, bool peak, uint32_t seed) {
  // Primitives are centred on their origin: the shore runs from under the sea up to 0.6.
  const float below = lift + 3;
  b.frustum(glm::scale(glm::translate(glm::mat4(1), {0, (0.6f - below) * 0.5f, 0}),
                       {width * 2.3f, below + 0.6f, width * 2}),
            12, 0.85f, pal::sand);
  b.cone(glm::scale(glm::translate(glm::mat4(1), {0, width * 0.25f + 0.5f, 0}),
                    {width * 1.8f, width * 0.5f, width * 1.6f}),
         10, pal::grassDark);
  if (peak) {
    parts::rock(b, {width * 0.1f, width * 0.3f, 0}, {width * 1.1f, width * 0.9f, width}, pal::stone,
                seed);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    const auto u = seed + static_cast<uint32_t>(i);
    parts::palm(b,
                {hashRange(u, 1, -width, width) * 0.5f, width * 0.2f,
                 hashRange(u, 2, -width, width) * 0.45f},
                hashRange(u, 3, 7, 11), hashRange(u, 4, -15, 15), u);
  }
}
void island0(MeshBuilder& b) {
  island(b, 2, 16, false, 100);
}
void island1(MeshBuilder& b) {
  island(b, 11.49f, 22, true, 200);
}
void island2(MeshBuilder& b) {
  island(b, 9.5f, 18, true, 300);
}
void island3(MeshBuilder& b) {
  island(b, 7, 14, false, 400);
}

}  // namespace

std::vector<ModelEntry> trackPieceModels() {
  return {{"BendHeadlandRight", headlandRight},
          {"BendHeadlandLeft", headlandLeft},
          {"BendRock", bendRock},
          {"Island0", island0},
          {"Island1", island1},
          {"Island2", island2},
          {"Island3", island3}};
}

}  // namespace tw::models
