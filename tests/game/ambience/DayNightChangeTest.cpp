// The run's hours: when each phase comes, where the sky's clock heads, the fog each phase fades
// to, and the night lights holding the day fog.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "game/ambience/DayNightChange.h"
#include "game/ambience/SceneFog.h"
#include "game/ambience/SunLight.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

constexpr glm::vec4 kDay{0.8f, 0.9f, 1.0f, 1}, kTwilight{0.9f, 0.5f, 0.4f, 1},
    kNight{0.1f, 0.2f, 0.5f, 1}, kMoon{0.4f, 0.5f, 0.7f, 1};

class DayNightChangeTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    ShipMovement::isPlay = true;
    world->build([&] {
      sky = &world->createObject("Sky").addComponent<Sky>();
      sky->timeOfDay = 12;
      GameObject& sun = world->createObject("Sun");
      sun.addComponent<Light>();
      flash = &sun.addComponent<SunLight>();
      fog = &sun.addComponent<SceneFog>();
      d = &world->createObject("DayNight").addComponent<DayNightChange>();
      d->time = 30;
      d->t = 1;
      d->sky = Ref<Sky>(sky);
      d->sun = Ref<Light>(sun.getComponent<Light>());
      d->DayFogColor = kDay;
      d->twilightFogColor = kTwilight;
      d->nightFogColor = kNight;
      d->moonlightFogColor = kMoon;
      d->dayFogDensity = 0.001f;
      d->twilightFogDensity = 0.002f;
      d->nightFogDensity = 0.004f;
      d->moonlightFogDensity = 0.003f;
    });
  }
  const char* phase() const { return DayNightChange::phaseName(d->phase()); }
  int phasesSet() const { return d->day + d->twilight + d->night + d->moonlight; }

  Sky* sky = nullptr;
  SunLight* flash = nullptr;
  SceneFog* fog = nullptr;
  DayNightChange* d = nullptr;
};

void expectColor(glm::vec4 a, glm::vec4 b, const char* what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-4f) << what << " channel " << k;
}

TEST_F(DayNightChangeTest, EachPhaseComesOnTimeTheSkyHeadsForItsHourAndTheFogReachesItsColour) {
  struct Step {
    float at;  // seconds into the run, just before the next change
    const char* phase;
    float hour;
    glm::vec4 fog;
    float density;
  };
  // Every 30 s the next phase; the sky climbs toward 18, then past midnight to 4.08 (the
  // small hours), then 5.6 and back to 16.
  const Step steps[] = {{29.5f, "day", 12, kDay, 0.001f},
                        {59.5f, "twilight", 18, kTwilight, 0.002f},
                        {89.5f, "night", 4.08f, kNight, 0.004f},
                        {119.5f, "moonlight", 5.6f, kMoon, 0.003f},
                        {149.5f, "day", 16, kDay, 0.001f}};
  float now = 0;
  for (const Step& s : steps) {
    seconds(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.phase);
    EXPECT_STREQ(phase(), s.phase);
    EXPECT_EQ(phasesSet(), 1);
    EXPECT_NEAR(sky->timeOfDay, s.hour, 0.03f) << "overshoots by at most one frame's step";
    expectColor(fog->color(), s.fog, "fog");
    EXPECT_FLOAT_EQ(RenderSettings::ensure(*world).fogDensity, s.density);
  }
}

TEST_F(DayNightChangeTest, TheSkyMovesPerSecondSoEveryFrameRateSeesTheSameDay) {
  seconds(30.5f);
  // A new phase fades in over `duration` seconds; twilight at a fifth of the pace.
  EXPECT_NEAR(d->t, DayNightChange::kPhaseStartT + 0.5f / 5, 0.02f);
  const float at60 = sky->timeOfDay;
  EXPECT_NEAR(at60, 12 + 0.5f * 1.2f, 0.03f) << "1.2 hours a second, 0.02 a frame at 60";
  // The same half second in frames of 1/30 s.
  sky->timeOfDay = 12;
  for (int i = 0; i < 15; ++i) world->frame(1.0f / 30, 1.0f / 30);
  EXPECT_NEAR(sky->timeOfDay, at60, 0.03f);
}

TEST_F(DayNightChangeTest, NightLightsHoldTheDayFogUntilTheyAreSwitchedOff) {
  seconds(61);
  ASSERT_STREQ(phase(), "night");
  EXPECT_TRUE(d->torchOffered());
  d->ShowNightLight();
  EXPECT_FALSE(d->torchOffered()) << "a second press would only waste a torch";
  frames();
  EXPECT_FLOAT_EQ(fog->density(), 0.001f);
  seconds(35);
  ASSERT_STREQ(phase(), "moonlight");
  EXPECT_FLOAT_EQ(fog->density(), 0.001f) << "the lights still burn";
  EXPECT_FALSE(d->torchOffered());
  d->HideNightLight();
  seconds(20);  // deep into the moonlight
  EXPECT_FLOAT_EQ(fog->density(), 0.003f);
}

TEST_F(DayNightChangeTest, TheDayPutsTheNightLightsOutAndTakesTheTorchAway) {
  seconds(61);
  d->ShowNightLight();
  seconds(60);
  ASSERT_STREQ(phase(), "day");
  seconds(6);  // its action waits for half its fade; the fog is the day's by the end
  EXPECT_TRUE(d->isEnabled);
  EXPECT_FALSE(d->torchOffered());
  EXPECT_FLOAT_EQ(fog->density(), 0.001f);
}

TEST_F(DayNightChangeTest, BeforeTheRunIsLiveTheSkyMovesButNoPhaseChanges) {
  ShipMovement::isPlay = false;
  seconds(35);
  EXPECT_STREQ(phase(), "day");
  EXPECT_GT(sky->timeOfDay, 17.9f) << "the clock still heads for 18";
  ShipMovement::isPlay = true;
  frames();
  EXPECT_STREQ(phase(), "twilight");
}

TEST_F(DayNightChangeTest, TheNightLightsUnderTheLowMoonStillLightTheTrack) {
  seconds(89);
  ASSERT_STREQ(phase(), "night");
  d->ambientFloor = {};
  d->lightFloor = {0, 0, 0.9f, 0};
  frames();
  EXPECT_GE(d->sun->intensity, 0.9f);
  // The moon's light falls from behind the boat (towards -z), onto the faces the player sees.
  const glm::vec3 towardsLight = -d->sun->transform().forward();
  EXPECT_LT(towardsLight.z, 0);
  EXPECT_GT(towardsLight.y, 0.5f);
}

TEST_F(DayNightChangeTest, ASunFlashLightsTheFogAndItComesBackAfter) {
  seconds(1);
  const glm::vec4 before = RenderSettings::ensure(*world).fogColor;
  flash->flash(0.5f, 8, 8);
  frames(2);
  const glm::vec4 lit = RenderSettings::ensure(*world).fogColor;
  EXPECT_GT(lit.x, before.x + 0.03f);
  EXPECT_GT(lit.y, before.y + 0.01f);
  seconds(1);
  expectColor(RenderSettings::ensure(*world).fogColor, before, "after the flash");
}

}  // namespace
}  // namespace tw
