/*
 * Plays flashes on a sun light that shares its world with a sky, and checks frame by frame what
 * reaches the light. The sky writes the light's intensity and the flash writes its gain, so what
 * is seen is their product and neither overwrites the other. The frames are 0.02 s long, which is
 * how the tests place their checks inside or after a flash.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "game/access/AccessSettings.h"
#include "game/ambience/SunLight.h"
#include "game/session/Global.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

class SunLightTest : public ComponentFixture<SunLight> {
 protected:
  Light* light = nullptr;
  void SetUp() override {
    ComponentFixture::SetUp();
    // Added after the base set-up, which makes the object it is attached to.
    light = &object->addComponent<Light>();
    // The sky writes the light's own intensity every frame; the flash must survive it.
    world.build([&] { world.createObject("Sky").addComponent<Sky>(); });
  }
  float shown() const { return light->intensity * light->gain; }
};

TEST_F(SunLightTest, AFlashFlickersWithinItsRangeThroughTheSkyThenRests) {
  frames(1);
  const float resting = shown();
  // The arguments are the length in seconds and the lowest and highest intensity. The 90 frames
  // below reach 1.8 s, still inside the 2 s, and 15 more reach 2.1 s, past the end.
  subject->flash(2, 1, 8);
  float lo = 1e9f, hi = 0;
  for (int i = 0; i < 90; ++i) {  // 1.8 s
    frames(1);
    ASSERT_TRUE(subject->flashing());
    lo = std::min(lo, subject->intensity());
    hi = std::max(hi, subject->intensity());
    EXPECT_FLOAT_EQ(light->gain, subject->intensity() / SunLight::kResting);
  }
  EXPECT_GE(lo, 1.0f);
  EXPECT_LE(hi, 8.0f);
  EXPECT_GT(hi - lo, 2.0f) << "a new value every frame";
  frames(15);
  EXPECT_FALSE(subject->flashing());
  EXPECT_FLOAT_EQ(subject->intensity(), SunLight::kResting);
  EXPECT_FLOAT_EQ(shown(), resting);
}

TEST_F(SunLightTest, APausedRunHoldsItsLightAndALaterFlashReplacesTheFirst) {
  subject->flash(2, 0.2f, 1);
  frames(3);
  const float held = subject->intensity();
  world.time().timeScale = 0;
  frames(20);
  EXPECT_FLOAT_EQ(subject->intensity(), held);
  EXPECT_TRUE(subject->flashing()) << "no game time passed";
  world.time().timeScale = 1;
  // The ranges 0.2 to 1 and 3 to 4 do not meet, so a value of 3 or more proves that the second
  // flash took over. It is over after 0.1 s, while the first would still have had most of its 2 s
  // to run.
  subject->flash(0.1f, 3, 4);
  frames(2);
  EXPECT_GE(subject->intensity(), 3.0f);
  frames(10);
  EXPECT_FLOAT_EQ(subject->intensity(), SunLight::kResting);
  subject->set(2.5f);
  EXPECT_FLOAT_EQ(light->gain, 2.5f / SunLight::kResting);
}

TEST_F(SunLightTest, ReducedMotionKeepsTheLightSteadyThroughAFlash) {
  PrefStore store = PrefStore::inMemory();
  world.setService<PrefStore>(&store);
  world.build([&] { world.createObject("Global").addComponent<Global>(); });
  AccessSettings::setReducedMotion(true);
  frames(1);
  const float resting = shown();
  subject->flash(1, 1, 8);
  // Forty frames are 0.8 s, all within the 1 s flash, so the steady light is not just a flash that
  // has ended.
  for (int i = 0; i < 40; ++i) {
    frames(1);
    EXPECT_FLOAT_EQ(subject->intensity(), SunLight::kResting);
  }
  EXPECT_FLOAT_EQ(shown(), resting);
}

}  // namespace
}  // namespace tw
