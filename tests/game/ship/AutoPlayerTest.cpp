#include <gtest/gtest.h>

#include "game/ship/AutoPlayer.h"
#include "game/ship/ShipMovement.h"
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

}  // namespace
}  // namespace tw
