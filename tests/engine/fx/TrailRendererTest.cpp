/*
 * Flies an object along z, one step per 0.02 s frame, and checks which points its TrailRenderer
 * lays, keeps and drops. Points live 0.5 s and need 0.1 of movement between them, so the expected
 * counts follow from the number of frames and the step size.
 */
#include "engine/fx/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

class TrailRendererTest : public ComponentFixture<TrailRenderer> {
 protected:
  void configure(TrailRenderer& t) override {
    t.time = 0.5f;
    t.minVertexDistance = 0.1f;
    trail = &t;
  }
  TrailRenderer* trail = nullptr;

  // Moves the object `step` along z each frame for `n` frames.
  void fly(int n, float step) {
    for (int i = 0; i < n; ++i) {
      object->transform().translate({0, 0, step});
      frames(1);
    }
  }
};

TEST_F(TrailRendererTest, LaysAPointEachTimeTheObjectHasMovedFarEnough) {
  // Points fall at z = 0.06, 0.18, 0.30, 0.42 and 0.54: one step of 0.06 is below 0.1, two make
  // 0.12.
  fly(10, 0.06f);  // a point every other frame
  EXPECT_EQ(trail->points().size(), 5u);
  fly(10, 0);  // standing still adds nothing
  EXPECT_EQ(trail->points().size(), 5u);
  EXPECT_FLOAT_EQ(trail->points().back().position.z, 0.54f);
}

TEST_F(TrailRendererTest, PointsAgeOutAfterItsTime) {
  fly(10, 1);
  EXPECT_EQ(trail->points().size(), 10u);
  // The first point was laid in frame 1 and has aged for the nine frames since.
  EXPECT_NEAR(trail->points().front().age, 0.18f, 1e-4f);
  fly(30, 0);  // a trail standing still fades out completely
  EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailRendererTest, NothingIsRecordedWhileNotEmitting) {
  fly(5, 1);
  trail->emitting = false;
  fly(5, 1);
  EXPECT_EQ(trail->points().size(), 5u);
  fly(30, 1);  // the old points still fade away
  EXPECT_TRUE(trail->points().empty());
  trail->emitting = true;
  fly(1, 1);
  EXPECT_EQ(trail->points().size(), 1u);
}

TEST_F(TrailRendererTest, ClearAndTheBoundOnPoints) {
  fly(5, 1);
  trail->clear();
  EXPECT_TRUE(trail->points().empty());
  // No point can age out now, so maxPoints alone limits the list. The newest, at 5 + 50 = 55, must
  // survive the trimming.
  trail->time = 1e9f;
  trail->maxPoints = 8;
  fly(50, 1);
  EXPECT_EQ(trail->points().size(), 8u);
  EXPECT_FLOAT_EQ(trail->points().back().position.z, 55);
}

TEST_F(TrailRendererTest, ACopyStartsWithoutTheSourcesRibbon) {
  fly(5, 1);
  GameObject& copy = world.instantiate(*object);
  EXPECT_TRUE(copy.getComponent<TrailRenderer>()->points().empty());
}

}  // namespace
}  // namespace tw
