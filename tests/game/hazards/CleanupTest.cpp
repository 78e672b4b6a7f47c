/*
 * Exercises the hazard components that clear objects, hold the boat or set the frame rate, each
 * inside a small world built for the test. The tag table calls the trigger handlers directly,
 * while the blocking test adds the physics system so that touches arrive step by step as in play.
 * The timed tests build their objects, advance the clock to just before and just after a limit,
 * and check that the change falls between the two.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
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
  // Calls the handler itself, so no physics system is needed. The answer is read with no frame in
  // between, while a removed object is still only marked for destruction and can be asked.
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
  // Tags must match as a whole: "Barrel1" is removed by both volumes, yet "Barrel" by neither.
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
  // Three frames at 60 a second are 0.05 s, inside the window. The further 0.1 s brings the total
  // to 0.15 s, past its end.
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
    // The boat sits at z = 100, so the object at 50 is behind it and the one at 150 is still to
    // come.
    boat->transform().setPosition({0, 0, 100});
    passed = &world->createObject("Passed");
    passed->transform().setPosition({0, 0, 50});
    passed->addComponent<Destroy>();
    ahead = &world->createObject("Ahead");
    ahead->transform().setPosition({0, 0, 150});
    ahead->addComponent<Destroy>();
  });
  // The checks go through Ref because it turns false when its object is destroyed, where a raw
  // pointer would dangle.
  const Ref<GameObject> passedRef(passed), aheadRef(ahead);
  seconds(2.9f);
  EXPECT_TRUE(passedRef);
  seconds(0.2f);
  EXPECT_FALSE(passedRef);
  EXPECT_TRUE(aheadRef);
}

TEST_F(CleanupTest, BlockingVolumeHoldsTheBoatThroughALongContactAndASecondAfterIt) {
  world->addSystem(std::make_unique<PhysicsWorld>());
  ShipMovement* ship = nullptr;
  obscollide* block = nullptr;
  world->build([&] {
    ship = &world->createObject("Boat").addComponent<ShipMovement>();
    GameObject& volume = world->createObject("Block");
    volume.addComponent<BoxCollider>().isTrigger = true;
    block = &volume.addComponent<obscollide>();
    block->ship = Ref<ShipMovement>(ship);
  });
  ShipMovement::tut = 1;
  frames();
  const glm::vec3 away{0, 0, 500};
  // A drifting body in the volume: the physics reports it on every step it stays.
  auto drifting = [&](const std::string& tag) -> GameObject& {
    GameObject& o = thing(tag, away);
    world->build([&] { o.addComponent<Rigidbody>().isKinematic = true; });
    return o;
  };
  // Puts the object at the origin for `s` seconds and returns how many frames ended with the ship
  // enabled. For one second, 60 means never held and 0 means held throughout. Adding 0.5 before
  // the cast rounds to the nearest frame, so a quotient of 59.999 still gives 60.
  auto contact = [&](GameObject& o, float s) {
    o.transform().setPosition({0, 0, 0});
    int freed = 0;
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) {
      frames();
      freed += ship->enabled() ? 1 : 0;
    }
    o.transform().setPosition(away);
    return freed;
  };

  GameObject& log = drifting("WoodenLog");
  EXPECT_EQ(contact(log, 1), 60) << "only barrels and rocks block";
  for (const char* tag : {"Barrel", "Rock"}) {
    SCOPED_TRACE(tag);
    GameObject& o = drifting(tag);
    EXPECT_EQ(contact(o, 3), 0) << "held for the whole contact, never let go between touches";
    EXPECT_TRUE(block->isRunning());
    // The checks at 0.9 s and 1.1 s after the contact bracket the one-second release.
    seconds(0.9f);
    EXPECT_FALSE(ship->enabled()) << "the second runs from the last touch";
    seconds(0.2f);
    EXPECT_TRUE(ship->enabled());
    EXPECT_FALSE(block->isRunning());
  }

  GameObject& rock = drifting("Rock");
  contact(rock, 0.5f);
  ASSERT_FALSE(ship->enabled());
  // The hold still has most of its second to run, and no frame passes before the check, so the
  // release must come from the deactivation itself.
  block->gameObject().setActive(false);
  EXPECT_TRUE(ship->enabled()) << "a volume that goes takes its hold with it";
}

TEST_F(CleanupTest, LevelComponentsRunTheLevelAtThirtyFrames) {
  // Starts from a different rate, so the 30 can only come from building the component. No frame is
  // run.
  world->time().targetFrameRate = 60;
  world->build([&] { world->createObject("Sea").addComponent<SeaObstacle>(); });
  EXPECT_EQ(world->time().targetFrameRate, 30);
}

}  // namespace
}  // namespace tw
