// The fire hint that bridges and crocodiles open: quiet for its first two seconds whatever the
// obstacles' flags say, then pointing at the fire button until the player fires, one screen at a
// time, and gone once the obstacles are behind the boat.
#include <gtest/gtest.h>

#include "../menus/ScreenWorld.h"
#include "game/hazards/Bridges.h"
#include "game/hazards/Crocodiles.h"
#include "game/hud/HudUI.h"
#include "game/tutorial/TutorialAgain.h"

namespace tw::test {
namespace {

class TutorialAgainTest : public ScreenWorld {
 protected:
  TutorialAgainTest() {
    world.build([&] {
      boat = &world.createObject("Boat");
      boat->setTag("Ship");
    });
    HudUI::weaponCount = 15;
  }

  // A bridge (or crocodile) copy `ahead` units in front of the boat; it asks for the hint in
  // its first frame, as every copy does.
  template <class T>
  GameObject& obstacle(const char* tag, bool wantsHint, float ahead = 300) {
    GameObject* o = nullptr;
    world.build([&] {
      o = &world.createObject(tag);
      o->setTag(tag);
      o->transform().setPosition({0, 0, boat->transform().position().z + ahead});
      o->addComponent<T>().hint.show = wantsHint;
    });
    return *o;
  }

  bool pointing() const {
    const TutorialAgain* a = TutorialAgain::live();
    return a && a->pointing();
  }

  GameObject* boat = nullptr;
};

TEST_F(TutorialAgainTest, QuietForTwoSecondsThenPointsForEachKindThatAsks) {
  struct Case {
    const char* name;
    GameObject& (TutorialAgainTest::*make)(const char*, bool, float);
    const char* tag;
  };
  const Case cases[] = {
      {"broken bridge", &TutorialAgainTest::obstacle<BridgePos>, "BrokenBridge"},
      {"fallen tree", &TutorialAgainTest::obstacle<TreeBridgePos>, "TreeBridge"},
      {"crocodile", &TutorialAgainTest::obstacle<CrocAnimation>, "Crocodile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = (this->*c.make)(c.tag, true, 300);
    frames();
    ASSERT_NE(TutorialAgain::live(), nullptr) << "the first frame opens the hint";
    bool early = false;
    for (int f = 0; f < 118; ++f) {
      frames();
      early = early || pointing();
    }
    EXPECT_FALSE(early) << "never in the first two seconds";
    // The obstacle clears its own flag at two seconds too; the hint must come all the same.
    frames(4);
    EXPECT_TRUE(pointing());
    world.destroy(o);
    frames(2);
    EXPECT_EQ(TutorialAgain::live(), nullptr) << "the obstacle is gone: so is the hint";
    frames();
  }
}

TEST_F(TutorialAgainTest, AnObstacleThatWantsNoHintNeverGetsThePointer) {
  obstacle<BridgePos>("BrokenBridge", false);
  seconds(4);
  ASSERT_NE(TutorialAgain::live(), nullptr);
  EXPECT_FALSE(pointing());
}

TEST_F(TutorialAgainTest, ThePointerGoesWithTheFirstShotAndAPickupDoesNotCountAsOne) {
  obstacle<CrocAnimation2>("Crocodile", true);
  seconds(2.2);
  ASSERT_TRUE(pointing());
  HudUI::weaponCount += 10;  // an ammunition box
  frames();
  EXPECT_TRUE(pointing());
  HudUI::weaponCount -= 1;
  frames();
  EXPECT_FALSE(pointing());
  EXPECT_TRUE(TutorialAgain::live()->fired());
  seconds(1);
  EXPECT_FALSE(pointing()) << "what the player learned stays learned";
}

TEST_F(TutorialAgainTest, ASecondBridgeWhileTheHintIsOpenOpensNoSecondScreen) {
  obstacle<BridgePos>("BrokenBridge", true);
  frames();
  obstacle<BridgePos>("BrokenBridge", true, 500);
  frames();
  int open = 0;
  for (const std::string& s : shown()) open += s == "TutorialAgain";
  EXPECT_EQ(open, 1);
  EXPECT_EQ(store->getInt("bridgeTut", 0), 1) << "each copy records that it asked";
}

TEST_F(TutorialAgainTest, TheHintClosesOnceItsObstaclesAreBehindTheBoat) {
  obstacle<TreeBridgePos>("TreeBridge", true, 100);
  seconds(2.5);
  ASSERT_TRUE(pointing());
  boat->transform().setPosition({0, 0, 100 + TutorialAgain::kPassed + 1});
  frames();
  EXPECT_EQ(TutorialAgain::live(), nullptr);
}

}  // namespace
}  // namespace tw::test
