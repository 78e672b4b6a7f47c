/*
 * Checks the push panel's cycle: a gauge fills for 10 s, the button appears while the ship slows
 * for 5 s, and a 10 s countdown then ends in the loss of all health. A push at the button starts
 * the cycle again, sets the ship's speed and swings the camera back. Health and the play switch
 * are static, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/ship/ShipMovement.h"
#include "game/track/PushPanelManager.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

class PushPanelManagerTest : public ComponentFixture<PushPanelManager> {
 protected:
  ShipMovement* ship = nullptr;
  SmoothFollow* rig = nullptr;
  PushPanelManager* panel = nullptr;

  void configure(PushPanelManager& p) override {
    // The reset comes first, or it would undo the health set on the next line.
    resetAllStatics();
    HealthBar::health = 100;
    panel = &p;
    GameObject& boat = world.createObject("Boat");
    boat.setTag("Ship");
    ship = &boat.addComponent<ShipMovement>();
    ship->setEnabled(false);  // only its speed is under test
    ship->speed = 30;
    GameObject& cam = world.createObject("Camera");
    cam.setTag("MainCamera");
    rig = &cam.addComponent<SmoothFollow>();
    rig->distance = 20;
    p.fillBar = Ref<Image>(&world.createObject("Gauge").addComponent<Image>());
    GameObject& button = world.createObject("PushButton");
    p.pushButton = Ref<GameObject>(&button);
    // The bar sits on the button's own object, so it is hidden and shown with it.
    p.pushButtonFillBar = Ref<Image>(&button.addComponent<Image>());
    p.timerText = Ref<Text>(&world.createObject("Timer").addComponent<Text>());
  }
  // Half a frame is added so that a quotient just under a whole number, such as 9.9 s in frames,
  // is not cut down by one.
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }
  bool buttonShown() const { return panel->pushButton->activeSelf(); }
  std::string countdown() const { return panel->timerText->text(); }
};

TEST_F(PushPanelManagerTest, GaugeThenSlowingThenCountdownThenLoss) {
  frames(1);
  EXPECT_FALSE(buttonShown());
  EXPECT_EQ(countdown(), "10");
  seconds(9.9f);
  EXPECT_FALSE(buttonShown()) << "the gauge takes 10 s";
  seconds(0.2f);
  EXPECT_TRUE(buttonShown());
  seconds(2);
  EXPECT_GT(ship->speed, 0) << "slowing by 8 a second from 30";
  // About 2.1 s of slowing leaves roughly 13, below the limit of 14.8.
  EXPECT_LT(ship->speed, 30 - 8 * 1.9f);
  seconds(3.1f);
  EXPECT_EQ(ship->speed, 0) << "stopped 15 s after the gauge started";
  // The checks start about 15.2 s in, so each falls 0.2 s after the number changes and not on the
  // edge itself.
  for (const char* shown : {"9", "8", "7", "6", "5", "4", "3", "2", "1"}) {
    seconds(1);
    EXPECT_EQ(countdown(), shown);
    EXPECT_GT(HealthBar::health, 0);
  }
  seconds(1);
  EXPECT_EQ(countdown(), "0");
  EXPECT_EQ(HealthBar::health, 0) << "lost 10 s after stopping";
}

TEST_F(PushPanelManagerTest, SpeedNeverGoesBelowZero) {
  ship->speed = 3;  // slower than the 5 s of slowing can take away
  seconds(10.1f);
  // Six seconds of frames cover the whole slowing; a speed of 3 is used up in under 0.4 s of it.
  for (int i = 0; i < 300; ++i) {
    frames(1);
    ASSERT_GE(ship->speed, 0);
  }
}

TEST_F(PushPanelManagerTest, PushDuringCountdownRestartsTheCycleAndPullsTheCameraBack) {
  // The countdown starts at 15 s, so 3.2 s of it have passed and 7 is showing.
  seconds(18.2f);
  ASSERT_EQ(countdown(), "7");
  panel->pushButtonClick();
  EXPECT_EQ(countdown(), "10");
  EXPECT_EQ(ship->speed, PushPanelManager::kPushSpeed);
  EXPECT_FALSE(buttonShown());
  EXPECT_EQ(panel->fillBar->fillAmount, 0);
  frames(1);
  EXPECT_TRUE(rig->pullingBack());
  seconds(0.5f);  // out at 20 a second
  EXPECT_NEAR(rig->distance, 30, 0.5f);
  seconds(0.5f);  // home at 10 a second
  EXPECT_NEAR(rig->distance, 25, 0.5f);
  // A second push on the way home: out again to the first rest's mark, home to the first rest.
  panel->pushButtonClick();
  float farthest = 0;
  // From 25 the way out to 30 takes 0.25 s and the way home to 20 one second, well within these
  // four seconds.
  for (int i = 0; i < 200; ++i) {
    frames(1);
    farthest = std::max(farthest, rig->distance);
  }
  EXPECT_NEAR(farthest, 30, 0.5f);
  EXPECT_FALSE(rig->pullingBack());
  EXPECT_FLOAT_EQ(rig->distance, 20);
}

TEST_F(PushPanelManagerTest, CostsOneLossPerLifeAndRunsOnlyWhileLive) {
  ShipMovement::isPlay = false;  // paused or waiting on the revive
  seconds(30);
  EXPECT_EQ(panel->fillBar->fillAmount, 0);
  ShipMovement::isPlay = true;
  // The cycle lasts 10 + 5 + 10 = 25 s, and it begins only now because the paused time did not
  // count.
  seconds(25.5f);
  ASSERT_EQ(HealthBar::health, 0);
  EXPECT_TRUE(panel->spent());
  // Revived: the new life starts under way and is not lost again a moment later.
  HealthBar::health = 100;
  // Two seconds are less than the gauge needs, so the ship has not begun to slow and still has its
  // starting speed.
  seconds(2);
  EXPECT_FALSE(panel->spent());
  EXPECT_EQ(HealthBar::health, 100);
  EXPECT_EQ(ship->speed, PushPanelManager::kPushSpeed);
  EXPECT_EQ(countdown(), "10");
  EXPECT_FALSE(buttonShown());
}

}  // namespace
}  // namespace tw
