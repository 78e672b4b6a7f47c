/*
 * Checks animation curves by their values at chosen times, then the clips built from them. A curve
 * gives a number for a time; a clip puts curves on the axes of a pose, and its loop flag decides
 * whether time past its length wraps or stops at the end. The last test blends two such poses by
 * weight.
 */
#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Clips.h"

namespace tw {
namespace {

struct CurveCase {
  const char* what;
  Curve curve;
  float t;
  float expected;
};

TEST(Curve, ShapesHitTheirMarks) {
  const Curve unsorted = Curve::keys({{1, 10}, {0, 0}, {2, 4}}, Ease::Linear);
  // sine takes height, cycles per second and a phase in cycles: at 0.5 cycles per second, 0.5 s is
  // a quarter cycle, the peak. Between the keys (1, 10) and (2, 4), time 1.5 gives 7.
  const CurveCase cases[] = {
      {"zero by default", Curve(), 3, 0},
      {"sine peak", Curve::sine(2, 0.5f), 0.5f, 2},
      {"sine phase", Curve::sine(2, 1, 0.25f), 0, 2},
      {"ease start", Curve::ease(1, 3, 2), 0, 1},
      {"ease holds the end", Curve::ease(1, 3, 2), 5, 3},
      {"ease of no duration is its end", Curve::ease(1, 3, 0), 0, 3},
      {"arc peak", Curve::arc(4, 2), 1, 4},
      {"arc lands", Curve::arc(4, 2), 2, 0},
      {"arc stays down", Curve::arc(4, 2), 3, 0},
      {"keys sorted on the way in", unsorted, 1, 10},
      {"keys linear between", unsorted, 1.5f, 7},
      {"keys hold before", unsorted, -1, 0},
      {"keys hold after", unsorted, 9, 4},
      {"no keys", Curve::keys({}), 1, 0},
      {"sum", Curve::constant(1) + Curve::constant(2), 0, 3},
      {"product", Curve::constant(2) * Curve::ease(0, 1, 1, Ease::Linear), 0.5f, 1},
      {"scaled", Curve::constant(2) * 3.0f, 0, 6},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-4f) << c.what;
}

TEST(Curve, EasesStayWithinTheirEnds) {
  for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut}) {
    EXPECT_EQ(applyEase(e, -1), 0);
    EXPECT_EQ(applyEase(e, 2), 1);
  }
}

TEST(AnimationClip, LoopsRepeatAndOneShotsHoldTheirLastPose) {
  AnimationClip loop("Loop", 2, true);
  loop.move(Axis::Y, Curve::keys({{0, 0}, {2, 4}}, Ease::Linear));
  EXPECT_FLOAT_EQ(loop.sample(2.5f).position.y, loop.sample(0.5f).position.y);
  // Ten days into an endless run the loop is still as smooth as at its start.
  EXPECT_NEAR(loop.sample(864000.5).position.y, loop.sample(0.5).position.y, 1e-4f);

  AnimationClip once("Once", 2, false);
  once.move(Axis::Y, Curve::keys({{0, 0}, {2, 4}}, Ease::Linear)).scale(Curve::constant(1));
  EXPECT_FLOAT_EQ(once.sample(10).position.y, 4);
  // A scale curve is added to the normal size of 1, so a constant 1 doubles the object.
  EXPECT_EQ(once.sample(10).scale, glm::vec3(2));
  EXPECT_EQ(once.sample(-1).position.y, 0);  // before the start is the start
}

TEST(AnimationClip, SpinWrapsAtAFullTurn) {
  const ClipPtr spin = anim::spin("Spin", 90);
  // 360 degrees at 90 a second take 4 s. A speed of 0 has no such length, and the clip must then
  // stay still.
  ASSERT_FLOAT_EQ(spin->length(), 4);
  EXPECT_NEAR(spin->sample(3.999f).rotation.y, 360, 0.1f);
  EXPECT_NEAR(spin->sample(4.001f).rotation.y, 0, 0.1f);
  EXPECT_EQ(anim::spin("Still", 0)->sample(1).rotation.y, 0);
}

TEST(AnimationClip, LayersCombineByWeight) {
  ClipPose lean;
  lean.rotation.z = 10;
  lean.scale = glm::vec3(3);
  const ClipPose half = combine(ClipPose{}, lean, 0.5f);
  EXPECT_FLOAT_EQ(half.rotation.z, 5);
  // Scale blends from 1, not from 0: half way between 1 and 3 is 2.
  EXPECT_FLOAT_EQ(half.scale.x, 2);
}

}  // namespace
}  // namespace tw
