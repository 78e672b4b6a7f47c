/*
 * Checks how islands are placed ahead of the boat, kept on, and moved out of the track's way. The
 * placer runs in the component fixture with four switched-off islands that it takes into use one
 * per pass, while the other two components are tried in small worlds of their own. Where a
 * position is drawn by chance, the tests check the permitted values or ranges, not one result.
 */
#include "game/track/IslandPlacer.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "game/track/IslandDetect.h"

#include <algorithm>

#include "support/ComponentFixture.h"

namespace tw {
namespace {

class IslandPlacerTest : public ComponentFixture<IslandPlacer> {
 protected:
  GameObject* boat = nullptr;
  std::array<GameObject*, 4> islands{};

  void configure(IslandPlacer& p) override {
    boat = &world.createObject("Boat");
    boat->transform().setPosition({0, 0, 1000});
    // An inactive island counts as free, so the placer starts with all four to choose from.
    for (size_t i = 0; i < islands.size(); ++i) {
      islands[i] = &world.createObject("Island");
      islands[i]->setActive(false);
      p.islands[i] = Ref<GameObject>(islands[i]);
    }
    p.Ship = Ref<GameObject>(boat);
  }
};

TEST_F(IslandPlacerTest, EachPassPlacesTheFirstFreeIslandAheadAtItsHeight) {
  frames(1);  // the first pass at once
  ASSERT_TRUE(islands[0]->activeSelf());
  EXPECT_FALSE(islands[1]->activeSelf());
  // X and z are each drawn from two values; with the boat at 1000, the island lies 800 or 500
  // ahead. The height belongs to the island, as the second one shows below.
  const glm::vec3 p = islands[0]->transform().position();
  EXPECT_EQ(p.y, 2);
  EXPECT_TRUE(p.x == 35 || p.x == 45) << p.x;
  EXPECT_TRUE(p.z == 1800 || p.z == 1500) << p.z;
  frames(500);  // ten seconds: the next free island
  ASSERT_TRUE(islands[1]->activeSelf());
  EXPECT_FLOAT_EQ(islands[1]->transform().position().y, 11.49f);
}

TEST_F(IslandPlacerTest, WithEveryIslandInUseAPassPlacesNothing) {
  for (GameObject* i : islands) {
    i->setActive(true);
    i->transform().setPosition({0, 0, 5});
  }
  // The pass is called directly, so the test does not wait for the timer.
  subject->IslandDisplayed();
  for (GameObject* i : islands) EXPECT_EQ(i->transform().position(), glm::vec3(0, 0, 5));
}

TEST_F(IslandPlacerTest, EveryPlacerKindKeepsToItsSide) {
  struct Case {
    IslandPlacer::Kind kind;
    float minX, maxX;
  };
  for (const Case c : {Case{IslandPlacer::Kind::IslandEnd, 50, 60},
                       Case{IslandPlacer::Kind::IslandGenerateRight, -55, -35},
                       Case{IslandPlacer::Kind::IslandLeftEnd, -65, -45}}) {
    subject->kind = c.kind;
    // The x choices of the kind before must go, or they could be used for the new kind.
    subject->chooseX.clear();
    for (GameObject* i : islands) i->setActive(false);
    // Four passes for four free islands put each one in place once.
    for (int n = 0; n < 4; ++n) subject->IslandDisplayed();
    for (GameObject* i : islands) {
      const float x = i->transform().position().x;
      EXPECT_TRUE(x >= c.minX && x <= c.maxX) << x;
    }
  }
}

// The world holds no camera, so the island is never seen and has no reason to be switched off.
TEST(CameraRenderTest, AnIslandNeverSeenStaysOn) {
  Catalog catalog;
  World world{catalog, 7};
  GameObject* island = nullptr;
  world.build([&] {
    island = &world.createObject("Island");
    island->addComponent<CameraRender>();
  });
  for (int i = 0; i < 10; ++i) world.frame(0.02f, 0.02f);
  EXPECT_TRUE(island->activeSelf());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST(IslandDetectTest, AnIslandThatMeetsTheDetectorCrossesTheTrackOrGoesOff) {
  Catalog catalog;
  World world{catalog, 7};
  IslandDetect* detector = nullptr;
  GameObject* island = nullptr;
  GameObject* boat = nullptr;
  world.build([&] {
    detector = &world.createObject("Detector").addComponent<IslandDetect>();
    island = &world.createObject("Island");
    island->setTag("Islands");
    island->addComponent<BoxCollider>().isTrigger = true;
    boat = &world.createObject("Boat");
    boat->addComponent<BoxCollider>().isTrigger = true;
  });
  Collider& c = *island->getComponent<Collider>();
  // The new x is random, hence the many rounds. Each one makes both crossings: from 40 to a whole
  // number in -55 to -36, then back to one in 35 to 54, with height and z unchanged.
  for (int i = 0; i < 200; ++i) {
    island->transform().setPosition({40, 9.5f, 3000});
    detector->onTriggerEnter(c);
    const glm::vec3 p = island->transform().position();
    EXPECT_TRUE(p.x >= -55 && p.x <= -36 && p.x == std::floor(p.x)) << p.x;
    EXPECT_EQ(p.y, 9.5f);
    EXPECT_EQ(p.z, 3000);
    detector->onTriggerEnter(c);
    const float x = island->transform().position().x;
    EXPECT_TRUE(x >= 35 && x <= 54 && x == std::floor(x)) << x;
  }
  boat->transform().setPosition({40, 0, 0});
  detector->onTriggerEnter(*boat->getComponent<Collider>());
  EXPECT_EQ(boat->transform().position().x, 40) << "only islands are moved";
  // At x 0 and z 100 the same island is switched off instead of being sent across.
  island->transform().setPosition({0, 2, 100});
  detector->onTriggerEnter(c);
  EXPECT_FALSE(island->activeSelf());
}

}  // namespace
}  // namespace tw
