/*
 * Checks Transform poses on objects made in a fresh World for each test, so no pose carries over.
 * Comparisons allow 1e-4 per axis, since rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"

namespace tw {
namespace {

bool near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(TransformTest, HierarchyComposesAndReparentingKeepsWorldPose) {
  Catalog catalog;
  World world(catalog);
  GameObject& parent = world.createObject("p");
  GameObject& child = world.createObject("c", &parent.transform());
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 0, 1});
  // Yaw 90 turns forward (+z) to +x in this world.
  EXPECT_TRUE(near(child.transform().position(), {11, 0, 0}));
  EXPECT_TRUE(near(parent.transform().forward(), {1, 0, 0}));
  // Detaching has to rewrite the local pose: the old local offset (0, 0, 1) would otherwise become
  // the world position in place of (11, 0, 0).
  child.transform().setParent(nullptr);
  EXPECT_TRUE(near(child.transform().position(), {11, 0, 0}));
  EXPECT_EQ(parent.transform().childCount(), 0u);
}

TEST(TransformTest, EulerRoundTripAndLookAt) {
  Catalog catalog;
  World world(catalog);
  Transform& t = world.createObject("t").transform();
  t.setEulerAngles({30, 45, 10});
  EXPECT_TRUE(near(t.eulerAngles(), {30, 45, 10}));
  t.setPosition({0, 0, 0});
  // Straight behind is a half turn, where no single axis takes +z to -z.
  t.lookAt({0, 0, -5});
  EXPECT_TRUE(near(t.forward(), {0, 0, -1}));
  t.lookAt({3, 0, 0});
  EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(near(t.up(), {0, 1, 0}));
}

}  // namespace
}  // namespace tw
