/*
 * Checks the sky's colour and light curves and the split of the screen at the horizon by
 * arithmetic alone, with no GL context. The palette tests sample Sky::paletteAt over the day, and
 * the scene test then uses the same function as its reference for what a world frame writes to the
 * light and the ambient colour. The horizon test feeds inverse view-projection matrices to
 * SkyPass::splitAtHorizon and judges the pieces by their area and by the direction seen through
 * each corner.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/SkyPass.h"

namespace tw {

namespace {
float brightness(glm::vec3 c) {
  return (c.x + c.y + c.z) / 3.0f;
}

// Twice the signed area of a convex polygon.
float area2(const SkyPass::Polygon& p) {
  // Shoelace sum, with the modulo closing the last edge back to the first point. A unit square
  // gives 2 or -2 depending on its winding, and an empty polygon gives 0, so a missing piece adds
  // nothing to a total.
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

// How far the view through a screen point (normalised device coordinates) climbs.
float climb(const glm::mat4& inv, glm::vec2 p, glm::vec3 eye) {
  // Depth 1 is the far plane, so dividing by w gives a world point far along the view ray. The
  // unit direction's y is then above 0 for sky, below 0 for sea and 0 at the horizon.
  const glm::vec4 f = inv * glm::vec4(p, 1, 1);
  return glm::normalize(glm::vec3(f) / f.w - eye).y;
}
}  // namespace

TEST(SkyTest, EachPartOfTheDayHasItsLook) {
  const struct {
    float hour;
    bool sunUp;
    float night;  // expected star visibility
    float minZenith, maxZenith;
  } cases[] = {
      {0.0f, false, 1.0f, 0.0f, 0.1f},   // night
      {5.9f, false, 0.35f, 0.1f, 0.4f},  // dawn
      {12.0f, true, 0.0f, 0.45f, 1.0f},  // day
      {17.5f, true, 0.1f, 0.3f, 0.5f},   // dusk
      {22.0f, false, 1.0f, 0.0f, 0.1f},  // night
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hour " << c.hour);
    const SkyPalette p = Sky::paletteAt(c.hour);
    EXPECT_EQ(p.sunDirection.y > 0, c.sunUp);
    EXPECT_NEAR(p.night, c.night, 0.05f);
    EXPECT_GE(brightness(p.zenith), c.minZenith);
    EXPECT_LE(brightness(p.zenith), c.maxZenith);
    EXPECT_GT(p.lightDirection.y, 0) << "the light always comes from above the water";
  }
  EXPECT_GT(Sky::paletteAt(12).lightIntensity, 3 * Sky::paletteAt(0).lightIntensity);
  // Sunset reddens the horizon.
  const glm::vec3 dusk = Sky::paletteAt(18).horizon;
  EXPECT_GT(dusk.x, dusk.z + 0.3f);
}

TEST(SkyTest, HoursWrapAndTheDayChangesSmoothly) {
  const struct { float a, b; } same[] = {{25, 1}, {-1, 23}, {48.5f, 0.5f}, {24, 0}};
  for (const auto& s : same) {
    EXPECT_EQ(Sky::paletteAt(s.a).zenith, Sky::paletteAt(s.b).zenith) << s.a << " vs " << s.b;
    EXPECT_NEAR(glm::distance(Sky::paletteAt(s.a).sunDirection, Sky::paletteAt(s.b).sunDirection),
                0, 1e-4f);
  }
  // No jumps at any minute of the day, the sun-to-moon hand-over included.
  for (int minute = 0; minute < 24 * 60; ++minute) {
    // The last step, minute 1439, compares 23:59 with hour 24, so the wrap at midnight is held to
    // the same limits.
    const SkyPalette a = Sky::paletteAt(minute / 60.0f), b = Sky::paletteAt((minute + 1) / 60.0f);
    ASSERT_LT(glm::distance(a.zenith, b.zenith), 0.02f) << "minute " << minute;
    ASSERT_LT(std::abs(a.lightIntensity - b.lightIntensity), 0.03f) << "minute " << minute;
  }
}

TEST(SkyTest, LateUpdateWrapsTheHourAndDrivesTheSceneLight) {
  Catalog catalog;
  World world(catalog);
  Sky* sky = nullptr;
  Light* sun = nullptr;
  world.build([&] {
    sky = &world.createObject("Sky").addComponent<Sky>();
    sun = &world.createObject("Sun").addComponent<Light>();
  });
  sky->timeOfDay = 24.02f;  // the day-night cycle may overshoot within its update
  world.frame(0.02f, 0.02f);
  EXPECT_NEAR(sky->timeOfDay, 0.02f, 1e-4f);
  const SkyPalette night = Sky::paletteAt(0.02f);
  // The light's forward is the way its rays travel, while lightDirection points toward the source,
  // hence the minus.
  EXPECT_NEAR(glm::distance(-sun->transform().forward(), night.lightDirection), 0, 1e-3f);
  EXPECT_FLOAT_EQ(sun->intensity, night.lightIntensity);
  EXPECT_EQ(RenderSettings::ensure(world).ambientLight, night.ambient);

  sky->driveLighting = false;
  sun->intensity = 0.5f;
  sky->timeOfDay = 12;
  world.frame(0.02f, 0.02f);
  EXPECT_FLOAT_EQ(sun->intensity, 0.5f);
}

TEST(SkyTest, TheScreenSplitsAlongTheHorizonWithNothingLostOrShared) {
  const glm::vec3 eye(0, 6, 0);
  const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f);
  const struct {
    const char* what;
    // The up vector must not be parallel to the view direction, or lookAt has no sideways axis;
    // the near-vertical views therefore use z.
    glm::vec3 target, up;
    bool sky, sea;  // which pieces there are
  } cases[] = {
      {"level", {0, 6, 100}, {0, 1, 0}, true, true},
      {"rolled", {0, 6, 100}, {1, 1, 0}, true, true},
      {"looking down at the water", {0, -100, 1}, {0, 0, 1}, false, true},
      {"looking up at the sky", {0, 100, 1}, {0, 0, 1}, true, false},
  };
  for (const auto& c : cases) {
    const glm::mat4 inv = glm::inverse(proj * glm::lookAtLH(eye, c.target, c.up));
    // The areas must add up to 16: a right triangle with legs of 4, such as (-1,-1), (3,-1),
    // (-1,3), covers the whole -1..1 square and has twice the area 4 * 4.
    const auto [above, below] = SkyPass::splitAtHorizon(inv, eye.y);
    EXPECT_EQ(!above.empty(), c.sky) << c.what;
    EXPECT_EQ(!below.empty(), c.sea) << c.what;
    // Together the pieces are the whole screen's triangle, each piece on its side.
    EXPECT_NEAR(std::abs(area2(above)) + std::abs(area2(below)), 16.0f, 1e-3f) << c.what;
    // Corners on the cut itself climb by about 0, so both sides allow a small rounding error.
    for (glm::vec2 p : above) EXPECT_GE(climb(inv, p, eye), -1e-4f) << c.what;
    for (glm::vec2 p : below) EXPECT_LE(climb(inv, p, eye), 1e-4f) << c.what;
  }
}

}  // namespace tw
