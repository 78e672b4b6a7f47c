#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/damage/HealthBar.h"
#include "game/ship/AutoPlayer.h"
#include "game/ship/ShipMovement.h"
#include "game/track/turnHandler.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

class AutoPlayerTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    world->build([&] {
      GameObject& o = boatObject();
      ship = &o.addComponent<ShipMovement>();
      o.addComponent<AutoPlayer>();
    });
    AutoPlayer::active = true;
    frames();
  }
  GameObject& ahead(const std::string& tag, float x, float dz, glm::vec3 size = {3.5f, 3, 3.5f}) {
    GameObject& o = thing(tag, {x, 0, ship->transform().position().z + dz});
    o.getComponent<BoxCollider>()->size = size;
    return o;
  }
  float x() const { return ship->transform().position().x; }

  ShipMovement* ship = nullptr;
};

TEST_F(AutoPlayerTest, SteersAroundARockInItsLaneThroughSwipes) {
  ahead("Rock", 0, 30);
  seconds(0.6f);
  EXPECT_GT(std::abs(x()), 4) << "still in the rock's lane";
  EXPECT_EQ(ship->isJumpStatus, "no");
}

TEST_F(AutoPlayerTest, JumpsWhenEveryLaneIsBlocked) {
  for (float lane : {-6.0f, 0.0f, 6.0f}) ahead("Barrel1", lane, 8);
  bool jumped = false;
  for (int i = 0; i < 30 && !jumped; ++i) {
    frames();
    jumped = ship->isJumpStatus != "no";
  }
  EXPECT_TRUE(jumped);
}

TEST_F(AutoPlayerTest, GoesForCoinsOnClearWaterAndSitsStillWhenOff) {
  for (int c = 0; c < 5; ++c) ahead("Coin", 6, 40 + 8.0f * c, {2, 2, 2});
  AutoPlayer::active = false;
  seconds(0.3f);
  EXPECT_FLOAT_EQ(x(), 0) << "switched off, it leaves the boat alone";
  AutoPlayer::active = true;
  seconds(0.4f);
  EXPECT_NEAR(x(), 6, 0.6f);
}

// A left bend 1.3 s ahead with the middle lane blocked just before it and the right lane
// blocked now: dodging into the left lane leaves the boat there as the bend checks it, and
// once the middle clears, too late to get back. Whatever it does instead, it must not be in
// the left lane when the bow reaches the bend.
TEST_F(AutoPlayerTest, IsOutOfABendsOuterLaneWhenTheBendChecksIt) {
  const float speed = ship->speed * ship->speedFactor;
  const float bow = 2.25f;  // half the hull's length
  ahead("Barrel1", 0, bow + 0.9f * speed + 2.25f, {3.5f, 3, 4.5f});
  ahead("Barrel1", 6, bow + 0.3f * speed + 1.75f);
  world->addSystem(std::make_unique<PhysicsWorld>());
  turnHandler* turn = nullptr;
  world->build([&] {
    GameObject& bend = world->createObject("Bend");
    bend.transform().setPosition({0, 0, ship->transform().position().z + bow + 1.3f * speed + 1});
    turn = &bend.addComponent<turnHandler>();
    turn->changeInX = 40;
    GameObject& at = world->createObject("BendTrigger", &bend.transform());
    auto& box = at.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {40, 20, 2};
    auto& trigger = at.addComponent<TurnTrigger>();
    trigger.handler = Ref<turnHandler>(turn);
    trigger.side = turnHandler::kLeft;
    // Contacts need a body on one side, as the run's bend has.
    auto& body = at.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
  });
  HealthBar::health = 100;
  // The bend steps aside as it checks the boat.
  for (int i = 0; i < 120 && turn->transform().position().x == 0; ++i) frames();
  ASSERT_GT(turn->transform().position().x, 0) << "the boat never reached the bend";
  EXPECT_GT(HealthBar::health, 0) << "wrecked with the boat about x = " << x();
}

}  // namespace
}  // namespace tw
