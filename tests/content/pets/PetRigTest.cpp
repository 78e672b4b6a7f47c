// The arena's animals are built from parts so their legs can swing: put back together at the
// hips, the parts must be the whole model, and diagonal legs must stride in opposite phase.
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "content/models/Models.h"
#include "content/models/PetParts.h"
#include "content/pets/PetRigs.h"
#include "content/pets/PetSheet.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace tw {
namespace {

TEST(PetRigTest, ThePartsAtTheirHipsMakeTheWholeModel) {
  for (const auto& p : content::pets::kPets) {
    SCOPED_TRACE(p.model);
    const MeshPtr whole = models::build(p.model);
    const models::PetRig rig = models::petRig(p.model);
    ASSERT_TRUE(rig.body);
    EXPECT_EQ(rig.legs.size(), p.status == "chicken" || p.status == "duck" ? 2u : 4u);
    size_t triangles = rig.body->indices.size();
    glm::vec3 lo = rig.body->boundsMin, hi = rig.body->boundsMax;
    for (const auto& leg : rig.legs) {
      triangles += leg.mesh->indices.size();
      lo = glm::min(lo, leg.mesh->boundsMin + leg.hip);
      hi = glm::max(hi, leg.mesh->boundsMax + leg.hip);
      EXPECT_LE(leg.mesh->boundsMax.y, 0.01f) << "a leg hangs from its hip";
      EXPECT_NEAR(leg.mesh->boundsMin.y + leg.hip.y, whole->boundsMin.y, 0.02f)
          << "and reaches the ground";
    }
    EXPECT_EQ(triangles, whole->indices.size());
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], whole->boundsMin[a], 1e-4f);
      EXPECT_NEAR(hi[a], whole->boundsMax[a], 1e-4f);
    }
  }
  EXPECT_FALSE(models::petRig("Rock").body) << "only pets come in parts";
}

TEST(PetRigTest, DiagonalLegsStrideTogetherAndOppositeTheOtherPair) {
  Catalog catalog;
  World world(catalog);
  GameObject* cow = nullptr;
  world.build([&] {
    cow = &world.createObject("cow");
    ASSERT_TRUE(content::pets::addRiggedModel(world, *cow, "Pet_cow"));
  });
  auto legs = cow->getComponentsInChildren<Animator>();
  ASSERT_EQ(legs.size(), 4u);
  for (Animator* a : legs) a->play("walk");
  // A quarter of a stride in: every leg at the top of its swing, one way or the other.
  const float quarter = 0.25f * 2 / content::pets::kWalkStepsPerSecond;
  for (float t = 0; t < quarter - 1e-4f; t += 0.01f) world.frame(0.01f, 0.01f);
  float pitch[4];
  for (int i = 0; i < 4; ++i) pitch[i] = legs[static_cast<size_t>(i)]->offset().rotation.x;
  EXPECT_GT(std::abs(pitch[0]), 10.0f) << "the leg swings (degrees)";
  EXPECT_NEAR(pitch[0], pitch[3], 1e-3f) << "front left with hind right";
  EXPECT_NEAR(pitch[1], pitch[2], 1e-3f) << "front right with hind left";
  EXPECT_NEAR(pitch[0], -pitch[1], 1e-3f) << "the pairs in opposite phase";
}

}  // namespace
}  // namespace tw
