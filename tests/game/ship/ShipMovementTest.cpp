/*
 * Drives the boat with touch events and fixed frames, and checks lanes, jumps, the speed ramp and
 * the starting speed. The boat is built on the first call to boat(), so stored keys and the game
 * mode must be set before it. Each pushed event gets a frame of its own, and the longer waits are
 * counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

class ShipMovementTest : public testing::RunFixture {
 protected:
  ShipMovement& boat() {
    if (!ship_) {
      world->build([&] {
        GameObject& o = boatObject();
        ship_ = &o.addComponent<ShipMovement>();
      });
      frames();  // set-up
    }
    return *ship_;
  }

  // A drag of (dx, dy) screen pixels, y up, over three frames like a finger.
  void swipe(float dx, float dy) {
    // The boat has to exist before the first event, or the opening frames of the drag would pass
    // without it. Window y grows downwards, hence the minus sign on dy.
    boat();
    const glm::vec2 c{270, 480};
    push(InputEvent::Type::PointerDown, c);
    push(InputEvent::Type::PointerMove, c + glm::vec2(dx, -dy) * 0.5f);
    push(InputEvent::Type::PointerUp, c + glm::vec2(dx, -dy));
  }
  void push(InputEvent::Type t, glm::vec2 window) {
    InputEvent e;
    e.type = t;
    e.position = window;
    input->push(e);
    frames();
  }
  void land() {
    // Gives up after 120 frames, two seconds, so a boat that never lands fails a check instead of
    // hanging the test.
    for (int i = 0; i < 120 && boat().isJumpStatus != "no"; ++i) frames();
  }
  float settledX() {
    seconds(0.5f);
    return boat().transform().position().x;
  }

  ShipMovement* ship_ = nullptr;
};

TEST_F(ShipMovementTest, SwipesCountOnlyPastTwentyPixels) {
  struct Case {
    float dx, dy;
    float laneTarget;
    const char* jump;
  };
  // The threshold is exclusive: 20 pixels do nothing, 21 move the target one lane, 6 units, or
  // start a jump.
  const Case cases[] = {
      {20, 0, 0, "no"}, {21, 0, 6, "no"}, {-21, 0, -6, "no"},
      {0, 20, 0, "no"}, {0, 21, 0, "up"}, {0, -30, 0, "no"},  // Novice: no slow-down
  };
  for (const Case& c : cases) {
    SetUp();
    // Each case gets a fresh world, and the old pointer leads into the previous one, so it is
    // cleared to make boat() build again.
    ship_ = nullptr;
    const float speed = boat().speed;
    swipe(c.dx, c.dy);
    EXPECT_FLOAT_EQ(boat().moveToPoint, c.laneTarget) << c.dx << "," << c.dy;
    EXPECT_EQ(boat().isJumpStatus, c.jump) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(boat().speed, c.jump[0] == 'u' ? speed * 1.5f : speed);
    TearDown();
  }
}

TEST_F(ShipMovementTest, LaneTargetIsClampedAndSwipesInTheAirAddUp) {
  // Without the clamp, two right swipes from the middle would aim at 12.
  swipe(40, 0);
  swipe(40, 0);
  EXPECT_NEAR(settledX(), 6, 0.5f) << "a right swipe in the right lane stays there";
  EXPECT_FLOAT_EQ(boat().moveToPoint, 6);

  swipe(-40, 0);
  swipe(-40, 0);
  EXPECT_NEAR(settledX(), -6, 0.5f);
  swipe(0, 40);
  ASSERT_EQ(boat().isJumpStatus, "up");
  // The target adds up in the air, from -6 by 6 twice to 6, but the boat moves only after landing.
  swipe(40, 0);
  swipe(40, 0);
  EXPECT_NEAR(boat().transform().position().x, -6, 0.5f) << "no lane change in the air";
  land();
  EXPECT_NEAR(settledX(), 6, 0.5f) << "two swipes in the air end in the right lane";
}

TEST_F(ShipMovementTest, JumpRisesFallsAndLandsWithTheHullBack) {
  swipe(0, 40);
  EXPECT_FALSE(boat().getComponent<BoxCollider>()->enabled()) << "a jump clears everything";
  float top = 0;
  for (int i = 0; i < 120 && boat().isJumpStatus != "no"; ++i) {
    frames();
    top = std::max(top, boat().transform().position().y);
  }
  EXPECT_GE(top, 12);
  EXPECT_TRUE(boat().getComponent<BoxCollider>()->enabled());
  // The boost outlasts the jump, so the speed is checked a good two seconds after landing.
  seconds(2.1f);
  EXPECT_FALSE(boat().up);
  EXPECT_NEAR(boat().speed, 30, 1e-3) << "the boost ends with the speed it started from";
}

TEST_F(ShipMovementTest, SpeedRampsEveryTwentySecondsUpToTheCap) {
  boat();
  ShipMovement::isPlay = false;  // the ramp runs in a frozen run as well
  const float z = boat().transform().position().z;
  seconds(20.05f);
  EXPECT_NEAR(boat().speedFactor, 1.3f, 1e-4) << boat().gameTime;
  // The factor starts at 1.2 and gains 0.1 per step: 1.3 after the first, 1.7 after four more.
  // Three further steps would give 2.0, but it stops at 1.75.
  seconds(80.2f);  // each step waits for the frame that reaches 20 s
  EXPECT_NEAR(boat().speedFactor, 1.7f, 1e-4);
  seconds(60);
  EXPECT_FLOAT_EQ(boat().speedFactor, 1.75f);
  EXPECT_FLOAT_EQ(boat().transform().position().z, z) << "a frozen run stands still";
}

TEST_F(ShipMovementTest, RunSkippingTheTutorialStartsAtTheOpenTrack) {
  boat();
  EXPECT_NEAR(boat().transform().position().z, ShipMovement::kRunStart.z, 1);
  EXPECT_FLOAT_EQ(boat().distance, 0) << "the distance counts from where the run starts";
  seconds(1);
  EXPECT_NEAR(boat().distance, 30 * 1.2f * 0.125f, 0.1f);
}

TEST_F(ShipMovementTest, ExpertStartSpeedGrowsWithEachRunAndStopsAtSixty) {
  struct Case {
    int storedRuns;
    float speed;
    int storedAfter;
  };
  // Speed is 40 plus 2 per stored run, so 9 runs give 58 and 10 reach the cap of 60. The count
  // stops growing at 10, and a larger stored count is left alone.
  for (const Case& c :
       {Case{0, 40, 1}, Case{1, 42, 2}, Case{9, 58, 10}, Case{10, 60, 10}, Case{25, 60, 25}}) {
    SetUp();
    ship_ = nullptr;
    store->setInt(keys::expertRuns, c.storedRuns);
    Global::gameMode = Global::GameModes::Expert;
    EXPECT_FLOAT_EQ(boat().speed, c.speed) << c.storedRuns;
    EXPECT_EQ(StoredKeys::getInt(*store, keys::expertRuns), c.storedAfter);
    swipe(0, -40);
    EXPECT_TRUE(boat().down) << "Expert runs may slow down";
    EXPECT_FLOAT_EQ(boat().speed, c.speed * 0.5f);
    TearDown();
  }
}

}  // namespace
}  // namespace tw
