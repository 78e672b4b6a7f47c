#include <gtest/gtest.h>

#include "game/hazards/Destroy.h"
#include "game/hazards/DestroyFalse.h"
#include "game/hazards/DestroyObs.h"
#include "game/hazards/DestroyOtherObs.h"
#include "game/hazards/SeaObstacle.h"
#include "game/hazards/obscollide.h"
#include "game/ship/ShipMovement.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

class CleanupTest : public testing::RunFixture {
 protected:
  template <class Volume>
  bool removes(Volume& v, const std::string& tag) {
    GameObject& o = thing(tag);
    v.onTriggerEnter(*o.getComponent<Collider>());
    return o.isDestroying();
  }
};

TEST_F(CleanupTest, EachVolumeRemovesOnlyTheTagsItLists) {
  DestroyObs obs;
  DestroyOtherObs other;
  struct Case {
    const char* tag;
    bool byObs, byOther;
  };
  const Case cases[] = {
      {"Rock", true, true},        {"Barrel1", true, true},    {"Barrel", false, false},
      {"Coin", false, true},       {"Magnet", false, true},    {"FirstAid", false, true},
      {"Health", false, false},    {"Mountain", false, true},  {"Crocodile", true, false},
      {"LightTower", true, false}, {"WhaleFin", false, false}, {"Ship", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(removes(obs, c.tag), c.byObs) << c.tag;
    EXPECT_EQ(removes(other, c.tag), c.byOther) << c.tag;
  }
}

TEST_F(CleanupTest, FreshObjectClearsOnlyInItsFirstTenthOfASecond) {
  DestroyOtherObs* clearer = nullptr;
  world->build([&] {
    GameObject& wall = world->createObject("Wall");
    clearer = &wall.addComponent<DestroyOtherObs>();
    wall.addComponent<DestroyFalse>();
  });
  frames(3);
  EXPECT_TRUE(clearer->enabled());
  seconds(0.1f);
  EXPECT_FALSE(clearer->enabled());
}

TEST_F(CleanupTest, PassedObjectsGoThreeSecondsLater) {
  GameObject* boat = nullptr;
  GameObject* passed = nullptr;
  GameObject* ahead = nullptr;
  world->build([&] {
    boat = &world->createObject("Boat");
    boat->setTag("Ship");
    boat->transform().setPosition({0, 0, 100});
    passed = &world->createObject("Passed");
    passed->transform().setPosition({0, 0, 50});
    passed->addComponent<Destroy>();
    ahead = &world->createObject("Ahead");
    ahead->transform().setPosition({0, 0, 150});
    ahead->addComponent<Destroy>();
  });
  const Ref<GameObject> passedRef(passed), aheadRef(ahead);
  seconds(2.9f);
  EXPECT_TRUE(passedRef);
  seconds(0.2f);
  EXPECT_FALSE(passedRef);
  EXPECT_TRUE(aheadRef);
}

TEST_F(CleanupTest, BlockingVolumeHaltsTheBoatASecondAfterTheLastTouch) {
  ShipMovement* ship = nullptr;
  obscollide* block = nullptr;
  world->build([&] {
    ship = &world->createObject("Boat").addComponent<ShipMovement>();
    block = &world->createObject("Block").addComponent<obscollide>();
    block->ship = Ref<ShipMovement>(ship);
  });
  ShipMovement::tut = 1;
  frames();
  GameObject& barrel = thing("Barrel");
  GameObject& log = thing("WoodenLog");
  block->onTriggerStay(*log.getComponent<Collider>());
  EXPECT_TRUE(ship->enabled()) << "only barrels and rocks block";
  block->onTriggerStay(*barrel.getComponent<Collider>());
  EXPECT_FALSE(ship->enabled());
  EXPECT_TRUE(block->isRunning());
  seconds(1.05f);
  EXPECT_TRUE(ship->enabled());
  EXPECT_FALSE(block->isRunning());
}

TEST_F(CleanupTest, LevelComponentsRunTheLevelAtThirtyFrames) {
  world->time().targetFrameRate = 60;
  world->build([&] { world->createObject("Sea").addComponent<SeaObstacle>(); });
  EXPECT_EQ(world->time().targetFrameRate, 30);
}

}  // namespace
}  // namespace tw
