/*
 * Drives the physics world a fixed number of steps at a time and compares the resulting
 * velocities, positions and contact logs with values worked out by hand. Each case builds its
 * objects in the fixture's world, attaches bodies and colliders through the fixture's helpers, and
 * then lets step() do the integrating. The expected distances fit a step of 0.02 s, so step(50) is
 * one simulated second. Contact messages pile up in the fixture's log until take() reads it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

namespace tw::test {
namespace {

using Bodies = PhysicsTest;
using Lines = std::vector<std::string>;

constexpr float kG = 9.81f;

TEST_F(Bodies, GravityPullsDynamicBodiesAndKinematicOnesStayPut) {
  GameObject& o = world.createObject("Barrel");
  Rigidbody& rb = body(o, false, true);
  step();
  // Velocity is updated before position, so the first step already moves the body by the new
  // velocity: -9.81 * 0.02 = -0.1962 units per second, then -0.1962 * 0.02 = -0.003924 units.
  // Integrating position first would leave y at 0 here.
  EXPECT_FLOAT_EQ(rb.velocity.y, -kG * kStep);
  EXPECT_FLOAT_EQ(o.transform().position().y, -kG * kStep * kStep);

  rb.isKinematic = true;
  const glm::vec3 held = o.transform().position();
  step(10);
  EXPECT_EQ(o.transform().position(), held);

  rb.isKinematic = false;
  step();
  EXPECT_LT(o.transform().position().y, held.y) << "falls again once released";

  rb.useGravity = false;
  const float vy = rb.velocity.y;
  step(5);
  EXPECT_FLOAT_EQ(rb.velocity.y, vy) << "without gravity the velocity keeps";
}

struct ModeCase {
  ForceMode mode;
  float expectedVelocity;  // after one step, for 4 units on a body of mass 2
};

class Modes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, ForceModesScaleByMassAndTime) {
  GameObject& o = world.createObject("Crate");
  Rigidbody& rb = body(o);
  rb.mass = 2;
  // With 4 units on mass 2 the modes give 4 / 2 * 0.02 = 0.04, 4 * 0.02 = 0.08, 4 / 2 = 2 and
  // plain 4. The second step below must add nothing, or the value would double.
  rb.addForce({4, 0, 0}, GetParam().mode);
  step();
  EXPECT_NEAR(rb.velocity.x, GetParam().expectedVelocity, 1e-6f);
  step();
  EXPECT_NEAR(rb.velocity.x, GetParam().expectedVelocity, 1e-6f) << "a force lasts one step";
}

INSTANTIATE_TEST_SUITE_P(All, Modes,
                         ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2 * kStep},
                                           ModeCase{ForceMode::Acceleration, 4.0f * kStep},
                                           ModeCase{ForceMode::Impulse, 4.0f / 2},
                                           ModeCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(Bodies, KinematicBodiesIgnoreForces) {
  Rigidbody& rb = body(world.createObject("Bridge"), true);
  rb.addForce({0, -200, 0}, ForceMode::Impulse);
  rb.addTorque({0, 5, 0}, ForceMode::VelocityChange);
  step();
  EXPECT_EQ(rb.velocity, glm::vec3(0));
  EXPECT_EQ(rb.angularVelocity, glm::vec3(0));
}

TEST_F(Bodies, RelativeForceAndTorqueFollowTheBodysAxes) {
  GameObject& o = world.createObject("Log");
  o.transform().setEulerAngles({0, 90, 0});  // its forward is world +x
  Rigidbody& rb = body(o);
  rb.addRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  rb.addRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
  // Read before any step: a VelocityChange shows in the velocity as soon as it is added. The 90
  // degree turn about y takes local +z to world +x and local +x to world -z, which is why the
  // torque appears as -1 about z.
  EXPECT_NEAR(rb.velocity.x, 3, 1e-5f);
  EXPECT_NEAR(rb.velocity.z, 0, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity.z, -1, 1e-5f);
  const glm::vec3 before = o.transform().forward();
  step();
  EXPECT_GT(glm::length(o.transform().forward() - before), 0.0f) << "spin turns the body";
}

TEST_F(Bodies, ConstraintsFreezeTheirAxes) {
  GameObject& o = world.createObject("Debris");
  Rigidbody& rb = body(o, false, true);
  rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX;
  rb.velocity = {1, 0, 0};
  rb.angularVelocity = {2, 3, 0};
  step(10);
  // Gravity is on for this body, so y stays at 0 only because its axis is frozen, while x still
  // covers 10 * 0.02 * 1 = 0.2.
  EXPECT_FLOAT_EQ(o.transform().position().y, 0);
  EXPECT_NEAR(o.transform().position().x, 10 * kStep, 1e-5f);
  EXPECT_EQ(rb.angularVelocity.x, 0);
  EXPECT_GT(rb.angularVelocity.y, 0) << "unfrozen axes keep spinning";

  rb.constraints = RigidbodyConstraints::FreezeAll;
  const glm::vec3 p = o.transform().position();
  const glm::quat q = o.transform().rotation();
  // The body was drifting along x and spinning about y until the freeze, so the exact comparisons
  // show that existing motion is held too, not just the new torque.
  rb.addTorque({0, 50, 0});
  step(5);
  EXPECT_EQ(o.transform().position(), p);
  EXPECT_EQ(o.transform().rotation(), q);
}

TEST_F(Bodies, ConstantForcePushesOnlyWhileEnabled) {
  GameObject& o = world.createObject("TreeBridge");
  Rigidbody& rb = body(o);
  auto& push = o.addComponent<ConstantForce>();
  push.force = {0, -10, 0};
  push.setEnabled(false);
  step(5);
  EXPECT_EQ(rb.velocity, glm::vec3(0));
  push.setEnabled(true);
  step(5);
  // Five enabled steps give -10 * 5 * 0.02 = -1. A push stored up during the five disabled steps
  // would make it larger.
  EXPECT_NEAR(rb.velocity.y, -10 * 5 * kStep, 1e-5f);
}

TEST_F(Bodies, ABodyUnderAMovingParentGoesOnFromWhereTheParentTookIt) {
  GameObject& carrier = world.createObject("Carrier");
  mover(carrier, {0, 0, 10});
  GameObject& ball = world.createObject("CannonBall");
  ball.transform().setParent(&carrier.transform());
  body(ball).velocity = {0, 5, 0};
  step(50);
  const glm::vec3 p = ball.transform().position();
  // One second of the ball's own 5 units per second gives y, and the carrier's 10 give z. A body
  // writing back a remembered world position would lose the parent's share.
  EXPECT_NEAR(p.y, 5.0f, 1e-3f);
  EXPECT_NEAR(p.z, 10.0f, 1e-3f);
}

TEST_F(Bodies, DebrisLandingOnASolidComesToRestOnItsTop) {
  box("Water", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& rock = box("Rock", {0, 5, 0});
  Rigidbody& rb = body(rock, false, true);
  step(200);
  // The water's top is at -0.5 + 0.5 = 0, so the rock's centre rests half its height above it. The
  // velocity tolerance leaves room for one step of gravity, 9.81 * 0.02 = 0.196.
  EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(rb.velocity.y, 0, 0.25f);
  const Lines lines = take();
  EXPECT_EQ(phases(lines, "Rock", "Water"), (Lines{"hit", "touch"}));
  EXPECT_EQ(phases(lines, "Water", "Rock"), (Lines{"hit", "touch"}));
}

TEST_F(Bodies, ABodyPushedAgainstAKinematicWallStopsAndTheWallDoesNotMove) {
  GameObject& wall = box("Wall", {0, 0, 3}, {10, 10, 1});
  body(wall, true);
  GameObject& ball = world.createObject("Ball");
  ball.addComponent<SphereCollider>();
  body(ball).velocity = {0, 0, 5};
  step(100);
  // The wall's near face is at 3 - 0.5 = 2.5 and the ball's radius is 0.5, so its centre stops at
  // 2. Unhindered it would reach 5 * 2 = 10.
  EXPECT_NEAR(ball.transform().position().z, 2.0f, 0.05f);
  EXPECT_EQ(wall.transform().position(), glm::vec3(0, 0, 3));
}

}  // namespace
}  // namespace tw::test
