/*
 * Plays the animation controllers in a bare world, with no game around them, and checks the state
 * or pose each one reaches. A test spawns an object whose Animator holds the controller, sets a
 * parameter, steps the world and then reads a layer's state, the pose offset or the transform. The
 * stepping in between matters, because parameters are acted on as frames run. Two tests work on
 * the controllers alone: one looks up parameter names and types, the other samples the clips
 * directly.
 */
#include "content/anim/Controllers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tw {
namespace {

// Fifty frames make a second, so the shortest wait used here, 0.04 s, is two frames.
constexpr float kDt = 0.02f;

// The catalog is declared before the world because the world is constructed from it.
class ControllersTest : public ::testing::Test {
 protected:
  Catalog catalog;
  World world{catalog, 11};

  // The object is made inside a build call and takes the controller's name, which must be read
  // before the pointer is moved into the animator. The world owns the result, so the reference
  // lasts as long as the object does.
  Animator& spawn(ControllerPtr controller, glm::vec3 at = glm::vec3(0)) {
    Animator* a = nullptr;
    world.build([&] {
      GameObject& o = world.createObject(controller->name());
      o.transform().setLocalPosition(at);
      a = &o.addComponent<Animator>();
      a->controller = std::move(controller);
    });
    return *a;
  }
  // The quotient is rounded rather than cut off, since a float division can land just under a
  // whole number and lose a frame. A wait of 0.06 s gives 3 frames and 2.5 s gives 125.
  void seconds(float s) {
    for (int i = 0, n = static_cast<int>(std::lround(s / kDt)); i < n; ++i) world.frame(kDt, kDt);
  }
};

struct Expected {
  ControllerPtr controller;
  const char* parameter;
  ParameterType type;
};

// The names the game's components fire: a typo here would silently do nothing in play.
TEST_F(ControllersTest, DeclareEveryParameterTheGameFires) {
  const Expected table[] = {
      {anim::boatController(), "IsLeft", ParameterType::Trigger},
      {anim::boatController(), "IsRight", ParameterType::Trigger},
      {anim::boatController(), "IsHit", ParameterType::Trigger},
      {anim::boatController(), "IsDead", ParameterType::Trigger},
      {anim::boatController(), "Attack", ParameterType::Bool},
      {anim::heroController(), "Hit", ParameterType::Int},
      {anim::heroController(), "Collect", ParameterType::Int},
      {anim::shieldController(), "EnableShield", ParameterType::Trigger},
      {anim::shieldController(), "DisableShield", ParameterType::Trigger},
      {anim::crocodileController(), "animate", ParameterType::Trigger},
      {anim::whaleController(), "AttackRight", ParameterType::Trigger},
      {anim::whaleController(), "AttackLeft", ParameterType::Trigger},
      {anim::octopusController(), "attack", ParameterType::Bool},
  };
  for (const auto& e : table) {
    const int i = e.controller->parameterIndex(e.parameter);
    // The assertion must stop the test here: a missing name gives a negative index, which the cast
    // below would turn into a huge one.
    ASSERT_GE(i, 0) << e.controller->name() << " lacks " << e.parameter;
    EXPECT_EQ(e.controller->parameters()[static_cast<size_t>(i)].type, e.type) << e.parameter;
  }
  EXPECT_EQ(anim::boatController(), anim::boatController());  // built once, shared
}

TEST_F(ControllersTest, EveryStatePlaysAFiniteMotion) {
  for (const ControllerPtr& c :
       {anim::boatController(), anim::heroController(), anim::shieldController(),
        anim::crocodileController(), anim::whaleController(), anim::octopusController(),
        anim::dolphinController(), anim::petController()}) {
    for (const auto& layer : c->layers())
      for (const auto& state : layer.states) {
        // A state may have no clip, and then there is no motion to sample.
        if (!state.clip) continue;
        // Seventeen samples run from 0 to 5.92 s. The odd step meets a looping clip at shifting
        // points of its cycle, and the late ones also ask a shorter clip for times past its end.
        for (float t = 0; t < 6; t += 0.37f) {
          const ClipPose p = state.clip->sample(t);
          for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(std::isfinite(p.position[k]) && std::isfinite(p.rotation[k]) &&
                        std::isfinite(p.scale[k]) && p.scale[k] >= 0)
                << c->name() << "/" << state.name << " at " << t;
        }
      }
  }
}

TEST_F(ControllersTest, BoatLeansIntoALaneChangeAndComesBack) {
  Animator& boat = spawn(anim::boatController());
  seconds(0.2f);
  boat.setTrigger("IsLeft");
  seconds(0.2f);
  EXPECT_EQ(boat.currentStateName(anim::boat::kSteer), "LeanLeft");
  EXPECT_GT(boat.offset().rotation.z, 8);  // rolled to the left
  // No second trigger is sent: the lean has to end by itself, between 0.2 s and 0.8 s after the
  // first.
  seconds(0.6f);
  EXPECT_EQ(boat.currentStateName(anim::boat::kSteer), "Straight");
  boat.setTrigger("IsRight");
  seconds(0.2f);
  EXPECT_LT(boat.offset().rotation.z, -8);
}

TEST_F(ControllersTest, BoatShakesWhileLeaningAndSinksForGood) {
  Animator& boat = spawn(anim::boatController(), {0, 0, 100});
  // Both triggers are set before the same frame. Steering and shaking live on separate layers, so
  // neither may cancel or delay the other.
  boat.setTrigger("IsLeft");
  boat.setTrigger("IsHit");
  seconds(0.1f);
  EXPECT_EQ(boat.currentStateName(anim::boat::kSteer), "LeanLeft");
  EXPECT_EQ(boat.currentStateName(anim::boat::kHit), "Shake");

  boat.setTrigger("IsDead");
  seconds(2.5f);
  // These arrive once the boat has gone down. Neither may pull the fate layer out of Sink, even
  // after another 1.5 s.
  boat.setTrigger("IsHit");
  boat.setTrigger("Jump");
  seconds(1.5f);
  EXPECT_TRUE(boat.isPlaying(anim::boat::kFate, "Sink"));
  // Down under the surface and tilted, however it bobs.
  EXPECT_LT(boat.gameObject().transform().position().y, -1.2f);
  EXPECT_LT(boat.offset().rotation.x, -20);
}

TEST_F(ControllersTest, BoatKicksWhenFiring) {
  Animator& boat = spawn(anim::boatController());
  // Attack is a bool, so it stays set until cleared. It is held for three frames, and Fire must
  // still be playing just after it is released, then give way to Ready within half a second.
  boat.setBool("Attack", true);
  seconds(0.06f);
  boat.setBool("Attack", false);
  EXPECT_EQ(boat.currentStateName(anim::boat::kWeapon), "Fire");
  seconds(0.5f);
  EXPECT_EQ(boat.currentStateName(anim::boat::kWeapon), "Ready");
}

TEST_F(ControllersTest, HeroLooksWhereCollectPointsAndHoldsThroughTheEndMarker) {
  Animator& hero = spawn(anim::heroController());
  struct Step {
    int collect;
    const char* look;
  };
  // The order of the steps matters. The marker -1 has no look of its own and must keep the one
  // before it, so it expects TurnLeft only because it follows 1. The value 0 brings the hero back
  // to Idle.
  for (const Step s : {Step{1, "TurnLeft"}, Step{-1, "TurnLeft"}, Step{3, "TurnRight"},
                       Step{2, "TurnAhead"}, Step{0, "Idle"}}) {
    hero.setInteger("Collect", s.collect);
    seconds(0.1f);
    EXPECT_EQ(hero.currentStateName(anim::hero::kTurn), s.look) << "Collect " << s.collect;
  }
  // The value is put back to 0 after two frames, as a short pulse. Hit2 must outlast it and then
  // settle to Calm without further help.
  hero.setInteger("Hit", 2);
  seconds(0.04f);
  hero.setInteger("Hit", 0);
  EXPECT_EQ(hero.currentStateName(anim::hero::kHit), "Hit2");
  seconds(0.6f);
  EXPECT_EQ(hero.currentStateName(anim::hero::kHit), "Calm");
}

TEST_F(ControllersTest, ShieldPopsInAndVanishesUntilEnabledAgain) {
  Animator& shield = spawn(anim::shieldController());
  shield.setTrigger("DisableShield");
  seconds(1);
  EXPECT_EQ(shield.currentStateName(0), "Vanish");
  // The scale is read from the transform itself, which shows that the clip's pose really reaches
  // the object.
  EXPECT_NEAR(shield.gameObject().transform().localScale().x, 0, 1e-4f);
  shield.setTrigger("EnableShield");
  seconds(1);
  EXPECT_EQ(shield.currentStateName(0), "On");
  EXPECT_NEAR(shield.gameObject().transform().localScale().x, 1, 0.05f);
}

TEST_F(ControllersTest, CreaturesAttackOnTheirCues) {
  // All three creatures share one world and its clock, so each is checked before the next is
  // spawned.
  Animator& croc = spawn(anim::crocodileController());
  croc.setTrigger("animate");
  seconds(0.3f);
  EXPECT_EQ(croc.currentStateName(0), "Attack");
  EXPECT_GT(croc.gameObject().transform().position().y, 0.5f);
  seconds(1);
  EXPECT_EQ(croc.currentStateName(0), "Lurk");

  // A whale in the left lane breaches to its right, towards the middle of the river.
  Animator& whale = spawn(anim::whaleController(), {-6, 0, 50});
  whale.setTrigger("AttackRight");
  seconds(1);
  // Starting from -6, the whale must move more than 2 units towards the middle.
  EXPECT_GT(whale.gameObject().transform().position().x, -4);

  Animator& octopus = spawn(anim::octopusController());
  octopus.setBool("attack", true);
  // The attack flag stays set, so the octopus must still be attacking after 3 s.
  seconds(3);
  EXPECT_EQ(octopus.currentStateName(0), "Attack");
}

TEST_F(ControllersTest, PetJumpsAndCanResumeTheClipItWasPlaying) {
  Animator& pet = spawn(anim::petController());
  EXPECT_EQ(pet.currentClipName(0), "idle_01");
  pet.play("walk");
  seconds(0.5f);
  // The name is copied into a string of its own because it is needed after the jump has replaced
  // the clip.
  const std::string resume(pet.currentClipName(0));
  EXPECT_EQ(resume, "walk");
  pet.play("jump");
  seconds(0.4f);
  EXPECT_GT(pet.offset().position.y, 0.5f);
  pet.play(resume);
  // No frame is run between play and this check: unlike a parameter, play takes effect at once.
  EXPECT_TRUE(pet.isPlaying(0, "walk"));
  pet.play("jump");
  seconds(1);  // left alone, a jump settles back to idle
  EXPECT_EQ(pet.currentClipName(0), "idle_01");
}

}  // namespace
}  // namespace tw
