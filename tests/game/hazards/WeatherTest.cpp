// The boat's weather: strikes, the branch, rain and the sun's flicker, on a bare run.
#include <gtest/gtest.h>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/ambience/SunLight.h"
#include "game/ship/ShipMovement.h"
#include "game/weather/RandomObs.h"

namespace tw {
namespace {

constexpr float kDt = 0.02f;

// Builds a sun, a boat at z = 1000 and the four objects the weather shows. Those objects start
// inactive, so a test that finds one active knows a strike or the rain switched it on.
class WeatherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset must come before isPlay is set, or it could undo it. TearDown resets again so that
    // nothing leaks into the next test.
    resetAllStatics();
    ShipMovement::isPlay = true;
    world.build([&] {
      GameObject& sun = world.createObject("Sun");
      sun.addComponent<Light>();
      sunLight = &sun.addComponent<SunLight>();
      GameObject& boat = world.createObject("Boat");
      boat.setTag("Ship");
      boat.transform().setPosition({0, 0, 1000});
      weather = &boat.addComponent<RandomObs>();
      for (auto [slot, name] :
           {std::pair{&weather->Thunder, "Bolt"}, std::pair{&weather->Storm, "Rain"},
            std::pair{&weather->waterSplash, "Splash"}, std::pair{&weather->branch, "Branch"}}) {
        GameObject& o = world.createObject(name);
        o.setActive(false);
        *slot = Ref<GameObject>(&o);
      }
      weather->branch->addComponent<Rigidbody>().isKinematic = true;
    });
  }
  void TearDown() override { resetAllStatics(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt, kDt);
  }

  // Declared before the world that is constructed from it, and so also destroyed after it.
  Catalog catalog;
  World world{catalog, 5};
  RandomObs* weather = nullptr;
  SunLight* sunLight = nullptr;
};

TEST_F(WeatherTest, AMiddleLaneStrikeNeverTouchesTheBranch) {
  frames(1);
  GameObject& branch = *weather->branch;
  branch.transform().setPosition({1, 2, 3});
  // Lane 0 leaves the branch alone for both values of `a`. The bolt still lands 80 ahead of the
  // boat, at 1000 + 80 = 1080.
  for (int a : {1, 2}) {
    weather->strikeAt(a, 0);
    EXPECT_EQ(branch.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(branch.activeSelf());
  }
  EXPECT_TRUE(weather->Thunder->activeSelf());
  EXPECT_FLOAT_EQ(weather->Thunder->transform().position().z, 1080);
  EXPECT_TRUE(weather->lit);
}

TEST_F(WeatherTest, AForestBranchFallsAfterItsDelayAndStopsExactlyOnTheWater) {
  frames(1);
  // Forest, a = 2, left lane: shown, 160 ahead, then falls.
  weather->strikeAt(2, -6);
  GameObject& branch = *weather->branch;
  EXPECT_TRUE(branch.activeSelf());
  EXPECT_EQ(branch.transform().position(), glm::vec3(-7, 15, 1160));
  frames(70);  // 1.4 s: still waiting
  EXPECT_FALSE(weather->fall);
  // At 0.02 s a frame this makes 80 frames, or 1.6 s, so the fall starts somewhere between 1.4 s
  // and 1.6 s.
  frames(10);
  EXPECT_TRUE(weather->fall);
  frames(100);
  // An exact match matters here: a fall that merely stopped on the first step below the water
  // would end slightly too low.
  EXPECT_FLOAT_EQ(branch.transform().position().y, RandomObs::kBranchWater);
  EXPECT_FALSE(weather->fall);
}

TEST_F(WeatherTest, PauseFreezesTheCountdownsAndTheFlicker) {
  weather->EnableLightning();
  frames(1);
  weather->strikeAt(1, 6);
  frames(3);
  ASSERT_TRUE(sunLight->flashing());
  world.time().timeScale = 0;
  const float counter = weather->counter, rain = weather->rainCounter;
  const float sun = sunLight->intensity();
  // Ten seconds of real time pass at scale 0, far longer than the flicker lasts, so a countdown
  // fed by unscaled time would show up.
  frames(500);
  EXPECT_FLOAT_EQ(weather->counter, counter);
  EXPECT_FLOAT_EQ(weather->rainCounter, rain);
  EXPECT_FLOAT_EQ(sunLight->intensity(), sun);
  EXPECT_TRUE(weather->lit);
  world.time().timeScale = 1;
  frames(110);  // the flicker's 2 s end: the sun is back at rest
  EXPECT_FALSE(weather->lit);
  EXPECT_FLOAT_EQ(sunLight->intensity(), SunLight::kResting);
}

TEST_F(WeatherTest, EnabledLightningStrikesEverySixSecondsAndRainEveryNineteen) {
  frames(1);
  weather->EnableLightning();
  // 299 frames are 5.98 s. Three more make 6.04 s for the first strike, and another 300 make 12.04
  // s for the second.
  frames(299);  // 6 s less a frame
  EXPECT_EQ(weather->strikes, 0);
  frames(3);
  EXPECT_EQ(weather->strikes, 1);
  frames(300);
  EXPECT_EQ(weather->strikes, 2);
  EXPECT_EQ(weather->rains, 0);
  frames(360);  // past 19 s
  EXPECT_EQ(weather->rains, 1);
  EXPECT_TRUE(weather->Storm->activeSelf());
  weather->DisableLightning();
  // The third strike falls at about 18 s, before lightning is disabled at 19.24 s. The 12 s run
  // here would hold two more if it were still on.
  frames(600);
  EXPECT_EQ(weather->strikes, 3) << "only the strike already due before disabling";
}

}  // namespace
}  // namespace tw
