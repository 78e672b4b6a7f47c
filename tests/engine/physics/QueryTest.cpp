/*
 * Checks raycasts and sphere overlaps against boxes and a ball at known positions, comparing hits
 * mostly by object name. Except in the last test no frame is run, so queries must find colliders
 * as soon as they are added. Both `names` overloads keep the order of the results, so ordering is
 * tested along with content.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace tw::test {
namespace {

using Queries = PhysicsTest;

std::vector<std::string> names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (const Collider* c : colliders) out.push_back(c->gameObject().name());
  return out;
}

std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name());
  return out;
}

TEST_F(Queries, RaysReportHitsNearestFirstWithPointNormalAndFilters) {
  box("Far", {0, 0, 30});
  trigger("Coin", {0, 0, 10});
  box("Near", {0, 0, 5});
  box("Aside", {5, 0, 5});
  GameObject& marker = box("Marker", {0, 0, 20});
  marker.setLayer(9);

  // The direction has length 2, yet distances are in world units: the front of the unit box at z =
  // 5 is 4.5 away. The boxes were added in another order, so the result has to be sorted by
  // distance.
  const auto all = physics.raycastAll({0, 0, 0}, {0, 0, 2});
  EXPECT_EQ(names(all), (std::vector<std::string>{"Near", "Coin", "Marker", "Far"}));
  ASSERT_FALSE(all.empty());
  EXPECT_NEAR(all[0].distance, 4.5f, 1e-5f);
  EXPECT_NEAR(all[0].point.z, 4.5f, 1e-5f);
  EXPECT_EQ(all[0].normal, glm::vec3(0, 0, -1));

  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_EQ(names(physics.raycastAll({0, 0, 0}, {0, 0, 1}, 1e9f, kAllLayers, false)),
            (std::vector<std::string>{"Near", "Marker", "Far"}));
  EXPECT_EQ(names(physics.raycastAll({0, 0, 0}, {0, 0, 1}, 25, 1u << 9)),
            (std::vector<std::string>{"Marker"}));
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit, 4));
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction, no hit";
  // The range ends at z = 15, before Marker's front at 19.5.
  EXPECT_EQ(names(physics.raycastAll({0, 0, 5}, {0, 0, 1}, 10)), (std::vector<std::string>{"Coin"}))
      << "a ray from inside a collider does not hit it";
}

TEST_F(Queries, SpheresAndBoxesTurnedAndScaledAreHitWhereTheyAre) {
  GameObject& ball = world.createObject("Ball");
  ball.transform().setPosition({0, 0, 10});
  ball.transform().setLocalScale({1, 3, 1});
  ball.addComponent<SphereCollider>();
  GameObject& plank = box("Plank", {10, 0, 0}, {4, 0.2f, 0.2f});
  plank.transform().setEulerAngles({0, 90, 0});  // now long along z

  RaycastHit hit;
  // Only y is stretched while the ray runs along z: the largest scale sets the whole radius, and
  // 10 - 1.5 = 8.5.
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f) << "radius 0.5 scaled by 3";
  EXPECT_TRUE(physics.raycast({10, 0, -5}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  // Unturned, the plank would reach from x = 8 to 12 and be hit here; turned, it extends only 0.1
  // to each side of x = 10.
  EXPECT_FALSE(physics.raycast({8.5f, 0, -5}, {0, 0, 1}, hit));
}

TEST_F(Queries, OverlapSphereListsCollidersInTheOrderTheyWereEnabled) {
  GameObject& a = box("A", {0, 0, 3});
  box("B", {0, 0, -3});
  trigger("C", {2, 0, 0});
  box("Distant", {0, 0, 100});
  box("Hidden", {0, 0, 1}).setLayer(9);
  // Enabling again puts A at the end of the order, though it was created first.
  a.getComponent<BoxCollider>()->setEnabled(false);
  a.getComponent<BoxCollider>()->setEnabled(true);

  using Names = std::vector<std::string>;
  EXPECT_EQ(names(physics.overlapSphere({0, 0, 0}, 5, ~(1u << 9))), (Names{"B", "C", "A"}));
  EXPECT_EQ(names(physics.overlapSphere({0, 0, 0}, 5, ~(1u << 9), false)), (Names{"B", "A"}));
  // Overlap is judged by a box's nearest point: Hidden's is at 0.5, while C's at 1.5 is just out
  // of reach.
  EXPECT_EQ(names(physics.overlapSphere({0, 0, 0}, 1.4f)), (Names{"Hidden"}));
  EXPECT_EQ(names(physics.overlapSphere({0, 0, 0}, 500)),
            (Names{"B", "C", "Distant", "Hidden", "A"}));
}

TEST_F(Queries, QueriesSeeTransformsMovedSinceTheLastStep) {
  GameObject& rock = box("Rock", {0, 0, 5});
  step();
  // No step follows this move, so the queries themselves must pick up the new pose.
  rock.transform().setPosition({0, 0, 50});
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 49.5f, 1e-4f);
  EXPECT_TRUE(physics.overlapSphere({0, 0, 5}, 1).empty());
}

}  // namespace
}  // namespace tw::test
