#include "game/track/CurvedShaderScript.h"

#include "engine/render/RenderSettings.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

using CurvedShaderScriptTest = ComponentFixture<CurvedShaderScript>;

// A slow wander: one move runs to its end before the next looks at the world.
class SlowWanderTest : public ComponentFixture<CurvedShaderScript> {
  void configure(CurvedShaderScript& c) override { c.wanderPeriod = 20; }
};

// Steps the physics one step per frame until the bend stops changing sign of progress.
int stepsUntil(ComponentFixture<CurvedShaderScript>& t, CurvedShaderScript& c, float x) {
  (void)t;
  int steps = 0;
  while (c.Offset.x != x && steps < 10000) {
    c.fixedUpdate();
    ++steps;
  }
  return steps;
}

TEST_F(SlowWanderTest, SwingsOutInFourHundredStepsAndStraightensInForty) {
  subject->StartOffset();
  frames(1000);  // 20 s: the first wander move starts from a straight world
  ASSERT_EQ(subject->runningMoves(), 1u);
  int steps = 0;
  while (std::abs(subject->Offset.x) < CurvedShaderScript::kLimit && steps < 1000) {
    frames(1);
    ++steps;
  }
  // One step decides the side, then 400 steps of a tenth each.
  EXPECT_EQ(steps, 401 - 1);
  const float side = subject->Offset.x > 0 ? 1.0f : -1.0f;
  EXPECT_FLOAT_EQ(subject->Offset.x, 40 * side);
  // The renderer holds the last value before the limit.
  EXPECT_NEAR(RenderSettings::ensure(world).bend.x, 39.9f * side, 1e-2f);
  subject->Check();
  EXPECT_FALSE(subject->wandering());
  int quick = 0;
  while (subject->Offset.x != 0 && quick < 100) {
    frames(1);
    ++quick;
  }
  EXPECT_EQ(quick, 40);
  EXPECT_NEAR(RenderSettings::ensure(world).bend.x, side, 1e-3f);
}

TEST_F(CurvedShaderScriptTest, AWanderThatFindsTheWorldBentReturnsWhileTheSwingStillRuns) {
  subject->StartOffset();
  frames(250 + 250);  // the first swing is 250 steps out when the second move looks
  EXPECT_EQ(subject->runningMoves(), 2u);
  const float before = std::abs(subject->Offset.x);
  frames(10);
  // The swing and the return step against each other: the bend holds still.
  EXPECT_NEAR(std::abs(subject->Offset.x), before, 0.11f);
}

TEST_F(CurvedShaderScriptTest, CheckMidSwingStraightensFromWhereTheBendIs) {
  subject->StartOffset();
  frames(250 + 100);
  const float mid = subject->Offset.x;
  ASSERT_NEAR(std::abs(mid), 10, 0.05f);
  subject->Check();
  EXPECT_EQ(stepsUntil(*this, *subject, 0), 10);
  frames(600);  // nothing starts again
  EXPECT_EQ(subject->Offset.x, 0);
  EXPECT_EQ(subject->runningMoves(), 0u);
}

}  // namespace
}  // namespace tw
