/*
 * Runs an Animator through a small state machine frame by frame, checking its states, its
 * parameters and the pose offset it lays over its object. The fixture gives the animator the
 * controller from testController, step() runs frames of 0.02 s, and state() reads the current
 * state on layer 0. Parameters set between frames are acted on by the next frame, while play()
 * switches at once. The pose tests follow one cycle: game code updates the object without the
 * offset, and after the frame the transform shows the two together. The last two tests do without
 * the fixture and check controller building and the shared system.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

// Rest --Go--> Jump (0.5 s, one-shot) --end--> Rest;  Rest --Hold--> Held --!Hold--> Rest;
// any --Mode == 2--> Special (not to itself) --Mode == 0--> Rest.
ControllerPtr testController() {
  auto c = std::make_shared<AnimatorController>("Test");
  c->addTrigger("Go").addBool("Hold").addInteger("Mode").addFloat("Speed", 1.5f);
  const int l = c->addLayer("Base");
  // The curves are constant, so Jump lifts by exactly 1 and Held rolls by exactly 10 degrees at
  // any moment of their clips, and tests can compare poses without working out a time.
  auto lift = std::make_shared<AnimationClip>("JumpClip", 0.5f, false);
  lift->move(Axis::Y, Curve::constant(1));
  auto held = std::make_shared<AnimationClip>("HeldClip", 1.0f, true);
  held->turn(Axis::Z, Curve::constant(10));
  // With no clip, Rest adds no offset, so returning to it puts the object back where the game has
  // it.
  c->addState(l, "Rest", nullptr);
  c->addState(l, "Jump", lift);
  c->addState(l, "Held", held);
  c->addState(l, "Special", std::make_shared<AnimationClip>("SpecialClip", 1.0f, true));
  // A blend of 0 completes the switch within the frame, which lets tests check state and pose
  // after a single step.
  c->addTransition(l, "Rest", "Jump").when("Go").blend(0);
  c->addTransition(l, "Jump", "Rest").exitTime(1).blend(0);
  c->addTransition(l, "Rest", "Held").when("Hold").blend(0);
  c->addTransition(l, "Held", "Rest").whenNot("Hold").blend(0);
  // Mode stays 2 while Special plays, so without notToSelf this transition would hold again on
  // each frame and keep restarting the state.
  c->addAnyStateTransition(l, "Special")
      .when("Mode", ConditionMode::Equals, 2)
      .notToSelf()
      .blend(0);
  c->addTransition(l, "Special", "Rest").when("Mode", ConditionMode::Equals, 0).blend(0);
  return c;
}

// Plays the part of game code that moves its object every frame: one step forward along z and
// the lane's x set outright, as a boat changing lanes does.
class Mover : public Behaviour<Mover> {
 public:
  float laneX = 3;
  void update() override {
    // The whole position is read and written back here. If the animator's lift were still in it, y
    // would be saved as the game's own and grow by 1 each frame.
    transform().translate({0, 0, 1});
    glm::vec3 p = transform().localPosition();
    p.x = laneX;
    transform().setLocalPosition(p);
  }
};

class AnimatorTest : public ComponentFixture<Animator> {
 protected:
  void configure(Animator& a) override { a.controller = testController(); }
  void step(int n = 1) { frames(n); }
  Animator* animator() { return subject; }
  std::string_view state() const { return subject->currentStateName(0); }
};

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsUsedUp) {
  step();
  EXPECT_EQ(state(), "Rest");
  animator()->setTrigger("Go");
  step();
  EXPECT_TRUE(animator()->isPlaying(0, "JumpClip"));
  EXPECT_EQ(animator()->currentClipName(0), "JumpClip");
  step(30);  // past the clip's end: back to rest, and the spent trigger does not jump again
  EXPECT_EQ(state(), "Rest");
  step(5);
  EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingOne) {
  animator()->setTrigger("Go");
  animator()->resetTrigger("Go");
  step();
  EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, BoolHoldsItsStateUntilCleared) {
  animator()->setBool("Hold", true);
  // 100 frames are 2 s, twice the clip's length: a looping state without an exit time is not left
  // when its clip comes round.
  step(100);
  EXPECT_EQ(state(), "Held");
  EXPECT_TRUE(animator()->getBool("Hold"));
  animator()->setBool("Hold", false);
  step();
  EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, ParametersReadBackTheirValuesAndDefaults) {
  EXPECT_FLOAT_EQ(animator()->getFloat("Speed"), 1.5f);
  animator()->setInteger("Mode", -1);
  animator()->setFloat("Speed", 0.25f);
  EXPECT_EQ(animator()->getInteger("Mode"), -1);
  EXPECT_FLOAT_EQ(animator()->getFloat("Speed"), 0.25f);
}

TEST_F(AnimatorTest, UnknownOrMistypedNamesAreIgnoredWithOneDebugLine) {
  step();
  // Drops whatever setup and the first frame logged, so that the counts below cover only these
  // calls.
  log::clearCaptured();
  for (int i = 0; i < 3; ++i) {
    animator()->setTrigger("Nope");
    animator()->setBool("Nope", true);
    animator()->setInteger("Hold", 4);  // a bool, not an integer
    animator()->play("NoSuchState");
    animator()->play("Jump", 7);  // no such layer
  }
  EXPECT_EQ(animator()->getInteger("Nope"), 0);
  EXPECT_FALSE(animator()->getBool("Hold"));
  step();
  EXPECT_EQ(state(), "Rest");
  const auto lines = log::takeCaptured();
  const auto mentions = [&](std::string_view word) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(word) != std::string::npos; });
  };
  // Nine setter calls and a getter used this name, so the line is logged once per name and not
  // once per call.
  EXPECT_EQ(mentions("'Nope'"), 1);
  EXPECT_EQ(mentions("'Hold'"), 1);
  EXPECT_EQ(mentions("'NoSuchState'"), 1);
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsButDoesNotRestartItself) {
  animator()->setTrigger("Go");
  step(5);
  ASSERT_EQ(state(), "Jump");
  animator()->setInteger("Mode", 2);
  step();
  EXPECT_EQ(state(), "Special");
  const float before = animator()->normalizedTime(0);
  step(10);
  EXPECT_EQ(state(), "Special");
  EXPECT_GT(animator()->normalizedTime(0), before);  // still the same run of the state
  animator()->setInteger("Mode", 0);
  step();
  EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheClip) {
  animator()->setTrigger("Go");
  step(20);  // 0.4 s into a 0.5 s clip
  EXPECT_EQ(state(), "Jump");
  // 20 frames of 0.02 s over 0.5 s give 0.8, so the frame that takes the transition already
  // advances the new clip. Six more frames reach 0.52 s, past the exit.
  EXPECT_NEAR(animator()->normalizedTime(0), 0.8f, 1e-3f);
  step(6);
  EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
  animator()->play("Held", 0, 0.5f);
  EXPECT_EQ(state(), "Held");
  EXPECT_FLOAT_EQ(animator()->normalizedTime(0), 0.5f);
}

TEST_F(AnimatorTest, ClipMovesTheObjectOnTopOfTheGamesPoseAndGivesItBack) {
  object->addComponent<Mover>();
  animator()->setTrigger("Go");
  step(10);
  // The renderer sees the lift on top of where the game put the object.
  EXPECT_FLOAT_EQ(object->transform().position().x, 3);
  EXPECT_FLOAT_EQ(object->transform().position().y, 1);
  EXPECT_FLOAT_EQ(object->transform().position().z, 10);
  step(20);  // the clip has ended
  EXPECT_FLOAT_EQ(object->transform().position().y, 0);
  // 30 frames moved z by exactly 30, so putting the offset on and taking it off neither loses nor
  // repeats the game's own steps.
  EXPECT_FLOAT_EQ(object->transform().position().z, 30);
}

TEST_F(AnimatorTest, GameCodeNeverSeesTheOffset) {
  struct Probe : Behaviour<Probe> {
    // Starts at a value the test does not accept, so an update that never ran fails it too.
    float seenY = -1;
    void update() override { seenY = transform().position().y; }
  };
  auto& probe = object->addComponent<Probe>();
  animator()->setTrigger("Go");
  step(5);
  EXPECT_FLOAT_EQ(object->transform().position().y, 1);
  EXPECT_FLOAT_EQ(probe.seenY, 0);
}

TEST_F(AnimatorTest, PoseSetBetweenFramesIsKept) {
  animator()->setBool("Hold", true);  // a roll offset
  // Both parameters are set in Rest, and the test expects Go, whose transition was added first, to
  // win.
  animator()->setTrigger("Go");       // and a lift
  step(5);
  ASSERT_EQ(state(), "Jump");
  // Written while the lift of 1 is showing. The new y of 0 must count as the game's own: taking
  // the old lift off it would give -1, and the next frame would show 0 instead of 1.
  object->transform().setLocalPosition({5, 0, 7});
  step();
  EXPECT_EQ(object->transform().localPosition(), glm::vec3(5, 1, 7));
}

TEST_F(AnimatorTest, DisablingTakesTheOffsetOff) {
  animator()->setBool("Hold", true);
  step(3);
  ASSERT_NEAR(object->transform().localEulerAngles().z, 10, 1e-3f);
  animator()->setEnabled(false);
  // No frame runs after disabling, so the roll must come off at once.
  EXPECT_NEAR(glm::angle(object->transform().localRotation()), 0, 1e-5f);
}

TEST_F(AnimatorTest, ACopyStartsFromTheGamesPose) {
  animator()->setTrigger("Go");
  step(5);
  GameObject& copy = world.instantiate(*object);
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(0));
  EXPECT_EQ(copy.getComponent<Animator>()->currentStateName(0), "Jump");
  step();
  // A lift of 1 and not 2: the copy was made while the lift was showing but did not take it as its
  // own position.
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheClip) {
  animator()->setBool("Hold", true);
  step(10);
  const float t = animator()->normalizedTime(0);
  const glm::quat pose = object->transform().localRotation();
  world.time().timeScale = 0;
  // Frames still run at time scale 0, so the same offset is laid on 20 times and must not add up.
  step(20);
  EXPECT_FLOAT_EQ(animator()->normalizedTime(0), t);
  EXPECT_EQ(object->transform().localRotation(), pose);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheShownPose) {
  animator()->play("Jump");
  step();
  // Rest has no lift, so the fade goes from 1 to 0 over 0.2 s, which is 10 frames. After 5 of them
  // the lift is 0.5.
  animator()->crossFade("Rest", 0.2f);
  step(5);  // half way through the blend
  EXPECT_TRUE(animator()->isInTransition(0));
  EXPECT_NEAR(animator()->offset().position.y, 0.5f, 1e-3f);
  step(10);
  EXPECT_FALSE(animator()->isInTransition(0));
  EXPECT_EQ(animator()->offset().position.y, 0);
}

TEST(AnimatorController, BadReferencesAreReportedNotFatal) {
  log::clearCaptured();
  AnimatorController c("Broken");
  c.addTrigger("Go").addTrigger("Go");
  const int l = c.addLayer("Base");
  c.addState(l, "A", nullptr);
  c.addTransition(l, "A", "Missing").when("Go");
  c.addTransition(l, "Missing", "A").when("Go");
  c.addAnyStateTransition(l, "A").when("Typo");
  EXPECT_EQ(c.parameters().size(), 1u);
  // Both transitions naming "Missing" are dropped, though when() can still be chained on them. The
  // one left is the any-state transition, whose unknown parameter becomes -1. With the repeated
  // "Go" that makes the four log lines.
  ASSERT_EQ(c.layers()[0].transitions.size(), 1u);
  EXPECT_EQ(c.layers()[0].transitions[0].conditions[0].parameter, -1);  // never holds
  EXPECT_EQ(log::takeCaptured().size(), 4u);
}

TEST(AnimatorWorld, OneSystemServesEveryAnimator) {
  Catalog catalog;
  World world(catalog);
  // These animators have no controller, and the frame must cope with that as well.
  for (int i = 0; i < 3; ++i) world.createObject().addComponent<Animator>();
  world.frame(0.02f, 0.02f);
  ASSERT_NE(world.system<AnimationSystem>(), nullptr);
  EXPECT_EQ(world.system<AnimationSystem>()->size(), 3u);
}

}  // namespace
}  // namespace tw
