/*
 * Tests how meshes are simplified and cut into pieces for drawing at a distance, and how the lines
 * of the water grid are spaced. MeshLod makes a copy when a level or piece is first asked for and
 * keeps it, so the tests compare addresses to see that it is reused. Most mesh tests use the same
 * row of rocks, whose length makes it worth cutting and whose two tones show whether colours
 * survive.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLod.h"
#include "engine/render/gl/WaterPass.h"

namespace tw::test {

namespace {

// A row of rocks, like the banks of a track piece: many small facets over a long span.
MeshPtr rockRow() {
  MeshBuilder b;
  for (int i = 0; i < 12; ++i) {
    const glm::vec4 tone = i % 2 ? glm::vec4(0.5f, 0.5f, 0.5f, 1) : glm::vec4(0.6f, 0.4f, 0.3f, 1);
    b.icoSphere(glm::scale(glm::translate(glm::mat4(1), {i * 5.0f, 0, 0}), glm::vec3(2)), 2, tone);
  }
  return b.buildShared("rocks");
}

}  // namespace

TEST(MeshLodTest, CoarserLevelsKeepTheShapeAndColoursWithFewerTriangles) {
  const MeshPtr mesh = rockRow();
  MeshLod lods;
  size_t before = mesh->indices.size();
  // Level 0 is the mesh itself, so the comparison starts from its index count. Equal counts are
  // allowed between neighbouring levels.
  for (int level = 1; level < MeshLod::kLevels; ++level) {
    const MeshPtr& lod = lods.get(mesh, level);
    EXPECT_LE(lod->indices.size(), before) << "level " << level;
    before = lod->indices.size();
    // The outline stays within about one cluster of the original.
    const float cell = MeshLod::kFirstCell * std::exp2(static_cast<float>(level - 1));
    // The cell doubles with each level: kFirstCell at level 1, twice that at 2, four times at 3.
    EXPECT_NEAR(lod->boundsMin.x, mesh->boundsMin.x, cell + 1e-3f);
    EXPECT_NEAR(lod->boundsMax.x, mesh->boundsMax.x, cell + 1e-3f);
    for (const Vertex& v : lod->vertices) {
      // Exact comparison is intended: blending the two tones would give a colour such as (0.55,
      // 0.45, 0.4), which matches neither.
      const bool known =
          v.color == glm::vec4(0.5f, 0.5f, 0.5f, 1) || v.color == glm::vec4(0.6f, 0.4f, 0.3f, 1);
      ASSERT_TRUE(known) << "a clustered triangle keeps its own colour";
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
  }
  EXPECT_LT(lods.get(mesh, 3)->indices.size(), mesh->indices.size() / 2)
      << "2-unit clusters halve 4-unit rocks at least";
  EXPECT_EQ(&lods.get(mesh, 2), &lods.get(mesh, 2)) << "made once, then kept";
}

TEST(MeshLodTest, NearOrSmallMeshesAreDrawnAsTheyAre) {
  const MeshPtr mesh = rockRow();
  MeshLod lods;
  EXPECT_EQ(lods.get(mesh, 0), mesh);
  MeshBuilder b;
  b.box(glm::mat4(1), glm::vec4(1));
  const MeshPtr box = b.buildShared("box");
  EXPECT_EQ(lods.get(box, MeshLod::kLevels - 1), box) << "twelve triangles are cheap anywhere";
  EXPECT_EQ(MeshLod::levelFor(0), 0);
  EXPECT_EQ(MeshLod::levelFor(MeshLod::kFirstCell * 0.99f), 0);
  EXPECT_EQ(MeshLod::levelFor(MeshLod::kFirstCell), 1);
  EXPECT_EQ(MeshLod::levelFor(1e9f), MeshLod::kLevels - 1);
  // Converting NaN to an integer is undefined in C++, so it needs a definite answer, here full
  // detail.
  EXPECT_EQ(MeshLod::levelFor(std::nanf("")), 0);
}

TEST(MeshLodTest, CopiesOfAMeshThatIsGoneAreForgotten) {
  MeshLod lods;
  {
    // The inner scope releases the only outside reference to the mesh, so that sweep() finds its
    // source gone.
    const MeshPtr mesh = rockRow();
    lods.get(mesh, 3);
    EXPECT_EQ(lods.size(), 1u);
  }
  lods.sweep();
  EXPECT_EQ(lods.size(), 0u);
}

TEST(MeshLodTest, ABigMeshIsCutIntoPiecesThatShareItsTrianglesAtEveryLevel) {
  const MeshPtr mesh = rockRow();  // 57 units long, 4 across: slices along its length only
  MeshLod lods;
  ASSERT_EQ(lods.pieceCount(mesh), MeshLod::kPiecesPerSide);
  for (int level : {0, 2, MeshLod::kLevels - 1}) {
    const size_t whole = lods.get(mesh, level)->indices.size();
    size_t sum = 0;
    float lastEnd = -1e9f;
    for (int p = 0; p < lods.pieceCount(mesh); ++p) {
      const MeshPtr& piece = lods.piece(mesh, p, level);
      // A piece may be null at some level. The sum below still has to match, so no triangles may
      // be lost that way.
      if (!piece) continue;
      sum += piece->indices.size();
      EXPECT_GE(piece->boundsMin.x, mesh->boundsMin.x - 1e-3f);
      EXPECT_LE(piece->boundsMax.x, mesh->boundsMax.x + MeshLod::kFirstCell * 64);
      // Only the far ends are compared, since a triangle that crosses a cut belongs to one piece
      // and may reach into the next one's range.
      EXPECT_GT(piece->boundsMax.x, lastEnd) << "pieces follow each other along the row";
      lastEnd = piece->boundsMax.x;
    }
    EXPECT_EQ(sum, whole) << "level " << level << ": every triangle in exactly one piece";
  }
  EXPECT_EQ(&lods.piece(mesh, 1, 3), &lods.piece(mesh, 1, 3)) << "made once, then kept";
  EXPECT_EQ(lods.piece(mesh, MeshLod::kPiecesPerSide, 0), nullptr) << "no such piece";
  EXPECT_EQ(lods.piece(mesh, -1, 0), nullptr);

  MeshBuilder b;
  b.icoSphere(glm::scale(glm::mat4(1), glm::vec3(2)), 3, glm::vec4(1));
  EXPECT_EQ(lods.pieceCount(b.buildShared("boulder")), 1) << "many triangles, but small";
}

// The water grid: fine, even cells in the middle where the boat floats, then cells that only
// ever grow, out to the reach, the same on both sides.
TEST(WaterGridTest, FineInTheMiddleGrowingOutwardAndSymmetric) {
  const float cell = 2.0f;
  const std::vector<float> lines = WaterPass::gridLines(cell);
  ASSERT_EQ(lines.size(), static_cast<size_t>(2 * WaterPass::kHalfCells + 1));
  const size_t mid = lines.size() / 2;
  EXPECT_EQ(lines[mid], 0.0f);
  EXPECT_NEAR(lines.back(), WaterPass::kReach, 0.5f);
  float last = 0;
  for (size_t i = mid + 1; i < lines.size(); ++i) {
    const float w = lines[i] - lines[i - 1];
    EXPECT_NEAR(lines[i], -lines[2 * mid - i], 1e-3f);
    // i - mid counts cells outward from 1, so the first kFineCells are exactly one cell wide and
    // each later one is wider than the one before. Only the right half is measured, as the mirror
    // check covers the left.
    if (i - mid <= static_cast<size_t>(WaterPass::kFineCells))
      EXPECT_FLOAT_EQ(w, cell);
    else
      EXPECT_GT(w, last);
    last = w;
  }
}

}  // namespace tw::test
