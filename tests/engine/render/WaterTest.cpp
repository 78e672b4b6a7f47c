/*
 * Checks the height of a waving water surface from three sides: as computed on the CPU, as felt by
 * a floating object, and as evaluated by the renderer. The tests build small worlds holding one
 * water object and either sample it at explicit times, which needs no frames, or step the world so
 * that easing and buoyancy can act. The last test draws on the render fixture to compare both
 * height calculations point by point.
 */
#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Buoyancy.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/WaveModel.h"

namespace tw::test {

namespace {

// The components are added inside world.build, and the surface pointer stays owned by the world,
// so it must not outlive this struct.
struct Water {
  Catalog catalog;
  World world{catalog};
  WaterSurface* surface = nullptr;

  explicit Water(float amplitude, float level = 0) {
    world.build([&] {
      GameObject& o = world.createObject("Water");
      o.transform().setPosition({0, level, 0});
      surface = &o.addComponent<WaterSurface>();
      surface->waveAmplitude = amplitude;
    });
  }
  void run(float seconds, float step = 0.02f) {
    // The small margin absorbs float rounding: fifty additions of 0.02 may end just under 1, which
    // would otherwise cost one extra frame.
    for (float t = 0; t < seconds - 1e-4f; t += step) world.frame(step, step);
  }
  // The tallest swell over a patch of water and a few seconds.
  float peak() const {
    float top = 0;
    // The uneven spacings spread the samples over about 144 by 113 units. Taking off the level
    // leaves the wave's own displacement.
    for (int i = 0; i < 40; ++i)
      for (int j = 0; j < 40; ++j)
        for (double t : {0.0, 1.3, 2.9})
          top =
              std::max(top, std::abs(surface->heightAt(i * 3.7f, j * 2.9f, t) - surface->level()));
    return top;
  }
};

}  // namespace

TEST(WaterSurfaceTest, TheAmplitudeSettingScalesTheSwell) {
  Water river(2.5f), sea(10.0f);
  const float calm = river.peak(), rough = sea.peak();
  EXPECT_GT(calm, 0.5f * river.surface->crestHeight()) << "the waves actually move the surface";
  EXPECT_LE(calm, river.surface->crestHeight() + 1e-5f);
  // Both peaks come from the same points and times, so the ratio is 10 / 2.5 = 4 even if no sample
  // hits a true crest.
  EXPECT_NEAR(rough / calm, 4.0f, 1e-3f);
}

TEST(WaterSurfaceTest, HeightsFollowTheLevelAndRepeatForTheSamePointAndTime) {
  Water low(2.5f, 0), high(2.5f, 3);
  for (double t : {0.0, 17.25, 3600.5}) {
    const float a = low.surface->heightAt(12.5f, 4000.0f, t);
    EXPECT_FLOAT_EQ(high.surface->heightAt(12.5f, 4000.0f, t), a + 3);
    EXPECT_FLOAT_EQ(low.surface->heightAt(12.5f, 4000.0f, t), a);
  }
  // Without this, a surface that never moves would pass the checks above.
  EXPECT_NE(low.surface->heightAt(0, 0, 0.0), low.surface->heightAt(0, 0, 0.7));
}

TEST(WaterSurfaceTest, AnAmplitudeChangeEasesInOverTheTransition) {
  Water water(2.5f);
  water.surface->waveAmplitude = 10;
  water.run(1.0f);
  // 6.25 is the midpoint of 2.5 and 10, so half the change is done after one second. At 2.2
  // seconds it must have arrived exactly.
  EXPECT_NEAR(water.surface->currentAmplitude(), 6.25f, 0.1f);
  water.run(1.2f);
  EXPECT_FLOAT_EQ(water.surface->currentAmplitude(), 10);
  water.world.time().timeScale = 0;  // a paused game keeps its waves
  water.surface->waveAmplitude = 2.5f;
  water.run(1.0f);
  EXPECT_FLOAT_EQ(water.surface->currentAmplitude(), 10);
}

TEST(WaterSurfaceTest, BuoyancyKeepsAnObjectOnTheSurfaceUntilSwitchedOff) {
  Water water(10.0f);
  GameObject& boat = water.world.createObject("Boat");
  boat.transform().setPosition({6, 5, 200});
  Buoyancy& buoyancy = boat.addComponent<Buoyancy>();
  buoyancy.offset = 0.25f;
  water.run(1.0f);
  // Measured at the boat's present x and z, since the water height differs from place to place.
  const auto gap = [&] {
    const glm::vec3 p = boat.transform().position();
    return p.y - water.surface->heightAt(p.x, p.z);
  };
  EXPECT_NEAR(gap(), 0.25f, 0.12f) << "riding the swell with a small lag";

  buoyancy.setEnabled(false);
  boat.transform().setPosition({6, 12, 200});  // a jump
  water.run(0.5f);
  EXPECT_FLOAT_EQ(boat.transform().position().y, 12);
  buoyancy.setEnabled(true);
  water.run(1.0f);
  // Once enabled again, the component has one second to bring the boat down from 12.
  EXPECT_NEAR(gap(), 0.25f, 0.12f);
}

class WaterShaderTest : public RenderTest {};

TEST_F(WaterShaderTest, TheCpuSamplerMatchesWhatTheShaderDraws) {
  for (float amplitude : {2.5f, 10.0f}) {
    // A level other than zero makes a sampler that forgets to add it fail.
    Water water(amplitude, 0.5f);
    for (double time : {0.0, 42.37, 7200.9}) {
      SCOPED_TRACE(testing::Message() << "amplitude " << amplitude << ", time " << time);
      // Near the start of the track and tens of kilometres along it.
      const std::vector<glm::dvec2> points = {{0, 0},     {3.5, -2.25},    {-6, 14.75},
                                              {6, 40000}, {-1.5, 40123.5}, {0.25, 40007}};
      const std::vector<float> gpu = renderer_->sampleWaterHeights(*water.surface, points, time);
      // Must stop the test on a mismatch, because the loop below indexes gpu by point.
      ASSERT_EQ(gpu.size(), points.size());
      for (size_t i = 0; i < points.size(); ++i) {
        // The coordinates used here are exactly representable as floats, so the narrowing adds no
        // error of its own, even at 40123.5.
        const float cpu = water.surface->heightAt(static_cast<float>(points[i].x),
                                                  static_cast<float>(points[i].y), time);
        EXPECT_NEAR(gpu[i], cpu, 2e-3f) << "at point " << i;
      }
    }
  }
}

}  // namespace tw::test
