/*
 * Drives the boat's pickup component by handing tagged objects straight to its trigger handlers,
 * then lets time pass and reads back score, coins, power-up flags and the HUD's static values.
 * Power-ups go in through the enter handler and coins through the stay handler. How long a
 * power-up lasts depends on a level kept in the store, so a test that needs a longer one writes
 * the level before taking it.
 */
#include <gtest/gtest.h>

#include "game/hud/HudUI.h"
#include "game/pickups/Magnet.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/ship/ShipMovement.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

class PowerupandCoinsTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    world->build([&] {
      boat = &world->createObject("Boat");
      boat->setTag("Ship");
      p = &boat->addComponent<PowerupandCoins>();
      // The bubble starts switched off, so finding it active later proves that a pickup raised it.
      GameObject& shield = world->createObject("ShieldBubble", &boat->transform());
      shield.setActive(false);
      p->Shield = Ref<GameObject>(&shield);
    });
    frames();
  }
  // The handler is called directly, so no test depends on the boat and the object really
  // colliding.
  void take(const std::string& tag) {
    GameObject& o = thing(tag);
    p->onTriggerEnter(*o.getComponent<Collider>());
  }
  void coin() {
    GameObject& c = thing("Coin");
    p->onTriggerStay(*c.getComponent<Collider>());
    p->onTriggerStay(*c.getComponent<Collider>());  // counted once, however many steps see it
  }

  GameObject* boat = nullptr;
  PowerupandCoins* p = nullptr;
};

TEST_F(PowerupandCoinsTest, MultiplierDoublesCoinsForItsDuration) {
  take("Multiplier");
  EXPECT_EQ(p->score, 500);
  coin();
  // The pickup itself gives 500 points. Under the multiplier a coin counts as 2 and adds 100
  // points, for 600; once it has run out, a coin is 1 and adds 50.
  EXPECT_EQ(p->coin, 2);
  EXPECT_EQ(p->score, 600);
  seconds(2.05f);
  EXPECT_EQ(p->multiplier, 1) << "level 0 lasts 2 s";
  // Score also grows with time, so the coin's 50 points are measured as a difference with no
  // frames in between.
  const int before = p->score;
  coin();
  EXPECT_EQ(p->coin, 3);
  EXPECT_EQ(p->score - before, 50);
  EXPECT_EQ(HudUI::coins, 3);
}

TEST_F(PowerupandCoinsTest, TakingAPowerUpAgainRestartsItsTimer) {
  store->setInt("store_1_0", 1);  // magnet level 1: 5 s
  take("Magnet");
  // Four seconds twice is eight, well past the first magnet's five. Only a restarted timer keeps
  // the magnet on, with 1 s of 5 left, which is the 0.2 shown on the bar.
  seconds(4);
  take("Magnet");
  seconds(4);
  EXPECT_TRUE(p->magnet1) << "the second magnet runs its full 5 s";
  EXPECT_NEAR(HudUI::selectedPowerBarValue, 0.2f, 0.02f);
  seconds(1.1f);
  EXPECT_FALSE(p->magnet1);
}

TEST_F(PowerupandCoinsTest, ShieldTakenWhileFadingStaysUp) {
  take("Shield");
  EXPECT_TRUE(p->Shield->activeSelf());
  seconds(2.05f);
  EXPECT_FALSE(p->shield) << "protection ends with the timer";
  EXPECT_TRUE(p->Shield->activeSelf()) << "the picture fades for half a second";
  take("Shield");
  // The wait of 0.6 s outlasts the half-second fade that was running, so an old fade that had not
  // been cancelled would hide the bubble here. Two seconds more make 2.6 s, past the 2 s of
  // protection and the 0.5 s fade.
  seconds(0.6f);
  EXPECT_TRUE(p->shield);
  EXPECT_TRUE(p->Shield->activeSelf());
  seconds(2);
  EXPECT_FALSE(p->Shield->activeSelf());
}

TEST_F(PowerupandCoinsTest, PowerMeterEmptiesWhenFull) {
  take("Multiplier");
  // The new level must be stored before the next pickup, which takes its duration from it.
  store->setInt("store_1_3", 4);  // a later multiplier lasts 15 s
  take("Multiplier");
  for (int i = 0; i < 25; ++i) coin();
  // The meter is emptied by a frame, not by the coin that fills it, so the full reading has to be
  // taken before frames() runs.
  EXPECT_EQ(p->power, 50);
  frames();
  EXPECT_EQ(p->power, 0);
  EXPECT_EQ(HudUI::powerSliderValue, 0);
}

TEST_F(PowerupandCoinsTest, ScoreGrowsTwoPointsASecondOnlyWhileLive) {
  seconds(10);
  // Ten seconds at two points each make 20. The same 20 after five more seconds shows that nothing
  // is added while isPlay is false.
  EXPECT_NEAR(p->score, 20, 1);
  ShipMovement::isPlay = false;
  seconds(5);
  EXPECT_NEAR(p->score, 20, 1);
}

TEST_F(PowerupandCoinsTest, FirstAidAndUnknownTagsAreNotPickupsHere) {
  take("Health");
  take("Barrel");
  EXPECT_EQ(world->countWithTag("Health"), 1u) << "first aid belongs to the health bar";
  take("Ammo");
  // The score is read after all three objects, so none of them may have given points.
  EXPECT_EQ(p->score, 0);
  EXPECT_EQ(world->countWithTag("Ammo"), 0u) << "ammunition is picked up without points";
}

TEST_F(PowerupandCoinsTest, MagnetPullsCoinsWithinReach) {
  GameObject* near = nullptr;
  GameObject* far = nullptr;
  world->build([&] {
    near = &world->createObject("Near");
    // The two coins stand on either side of the magnet's limit: 39 is pulled in, while 40 must not
    // move at all.
    near->transform().setPosition({0, 0, 39});
    near->addComponent<Magnet>();
    far = &world->createObject("Far");
    far->transform().setPosition({0, 0, 40});
    far->addComponent<Magnet>();
  });
  frames();
  EXPECT_FLOAT_EQ(near->transform().position().z, 39) << "nothing without the magnet";
  take("Magnet");
  frames();
  EXPECT_LT(near->transform().position().z, 39);
  EXPECT_EQ(near->layer(), 9);
  EXPECT_FLOAT_EQ(far->transform().position().z, 40);
}

}  // namespace
}  // namespace tw
