/*
 * Builds the animation state machines for the boat, hero, shield, river creatures and arena pets,
 * and hands out one shared copy of each. A builder declares its parameters, then adds layers,
 * states with their clips, and the transitions between them. Game code drives most of these by
 * setting a parameter, while the pets are played by state name and the dolphin simply loops.
 * Parameter and state names are plain strings, so renaming one here also means changing the code
 * that fires or plays it.
 */
#include "content/anim/Controllers.h"

#include "engine/anim/Clips.h"

namespace tw::anim {

namespace {

// Motion tuning, in one place per object so each reads like a designer's sheet.
namespace boatLook {
// The times below become clip lengths, and transitions with exitTime(1) wait for the clip to end.
// Raising kShakeTime, for example, also delays the return to Steady.
constexpr float kBobHeight = 0.12f, kBobPeriod = 2.4f, kBobRoll = 2.5f;
constexpr float kLeanRoll = 14, kLeanTime = 0.6f;
constexpr float kShakeAmplitude = 0.25f, kShakeRoll = 7, kShakeTime = 0.45f;
constexpr float kSinkDepth = 1.5f, kSinkTilt = 28, kSinkTime = 2;
constexpr float kJumpLift = 0.4f, kJumpTime = 1.1f, kJumpPitch = 14;
constexpr float kKickDistance = 0.2f, kKickPitch = 4, kKickTime = 0.35f;
}  // namespace boatLook

AnimatorController buildBoat() {
  using namespace boatLook;
  AnimatorController c("Boat");
  c.addTrigger("IsLeft").addTrigger("IsRight").addTrigger("IsHit").addTrigger("IsDead");
  c.addTrigger("Jump").addBool("Attack");

  // Layers are added in the order of the boat constants in the header (kMotion 0 up to kFate 4).
  // Inserting or moving one here means renumbering those too.
  const int motion = c.addLayer("Motion");
  c.addState(motion, "Idle", bob("Idle", kBobHeight, kBobPeriod, kBobRoll));
  c.addState(motion, "Jump", leap("Jump", kJumpLift, kJumpTime, 0, kJumpPitch));
  c.addAnyStateTransition(motion, "Jump").when("Jump").blend(0.1f);
  c.addTransition(motion, "Jump", "Idle").exitTime(1).blend(0.2f);

  const int steer = c.addLayer("Steer");
  // With no clip, this state adds nothing to the sum of the layers, so the boat keeps only its bob
  // until a lane change.
  c.addState(steer, "Straight", nullptr);
  c.addState(steer, "LeanLeft", lean("LeanLeft", kLeanRoll, kLeanTime));
  c.addState(steer, "LeanRight", lean("LeanRight", -kLeanRoll, kLeanTime));
  c.addAnyStateTransition(steer, "LeanLeft").when("IsLeft").blend(0.08f);
  c.addAnyStateTransition(steer, "LeanRight").when("IsRight").blend(0.08f);
  // Nothing smooths this return, so the lean has to end level or the boat would snap upright.
  c.addTransition(steer, "LeanLeft", "Straight").exitTime(1).blend(0);
  c.addTransition(steer, "LeanRight", "Straight").exitTime(1).blend(0);

  const int hit = c.addLayer("Hit");
  c.addState(hit, "Steady", nullptr);
  c.addState(hit, "Shake", shake("Shake", kShakeAmplitude, kShakeRoll, kShakeTime));
  c.addAnyStateTransition(hit, "Shake").when("IsHit").blend(0);
  c.addTransition(hit, "Shake", "Steady").exitTime(1).blend(0);

  const int weapon = c.addLayer("Weapon");
  c.addState(weapon, "Ready", nullptr);
  c.addState(weapon, "Fire", recoil("Fire", kKickDistance, kKickPitch, kKickTime));
  // Attack is a bool, not a trigger: Fire runs to its end, drops to Ready and starts again while
  // the bool is still set, giving one kick about every 0.35 s. Clearing it mid-kick lets that kick
  // finish.
  c.addTransition(weapon, "Ready", "Fire").when("Attack").blend(0);
  c.addTransition(weapon, "Fire", "Ready").exitTime(1).blend(0);

  // Its own layer, so nothing that fires later can lift a sunk boat back up.
  const int fate = c.addLayer("Fate");
  c.addState(fate, "Afloat", nullptr);
  c.addState(fate, "Sink", sink("Sink", kSinkDepth, kSinkTilt, kSinkTime));
  // No transition leaves Sink, so the boat stays down. notToSelf keeps a second IsDead from
  // starting the sinking over.
  c.addAnyStateTransition(fate, "Sink").when("IsDead").notToSelf().blend(0.2f);
  return c;
}

AnimatorController buildHero() {
  AnimatorController c("Hero");
  c.addInteger("Collect").addInteger("Hit");

  const int body = c.addLayer("Body");
  c.addState(body, "Idle", idle("Idle", 0.03f, 1.8f));

  const int turn = c.addLayer("Turn");
  c.addState(turn, "Idle", nullptr);
  c.addState(turn, "TurnLeft", face("TurnLeft", -40, 0, 0.2f));
  c.addState(turn, "TurnAhead", face("TurnAhead", 0, 12, 0.2f));
  c.addState(turn, "TurnRight", face("TurnRight", 40, 0, 0.2f));
  const char* looks[] = {"Idle", "TurnLeft", "TurnAhead", "TurnRight"};
  // The value of Collect is the index into looks, so 2 picks TurnAhead; a value outside 0 to 3
  // matches no transition. The integer stays set after the turn, and notToSelf stops it from
  // re-entering the same look again and again.
  for (int v = 0; v <= 3; ++v)
    c.addAnyStateTransition(turn, looks[v])
        .when("Collect", ConditionMode::Equals, v)
        .notToSelf()
        .blend(v == 0 ? 0.25f : 0.1f);

  const int hit = c.addLayer("Hit");
  c.addState(hit, "Calm", nullptr);
  c.addState(hit, "Hit1", recoil("Hit1", 0.15f, 18, 0.45f));
  c.addState(hit, "Hit2", lean("Hit2", 20, 0.45f));
  c.addState(hit, "Hit3", lean("Hit3", -20, 0.45f));
  const char* hits[] = {"Hit1", "Hit2", "Hit3"};
  // Values start at 1, so Hit = 2 plays hits[1], the lean to the left. notToSelf guards only the
  // running state: once the clip has returned to Calm, a Hit still at 2 starts it again, so the
  // caller must put it back to 0.
  for (int v = 1; v <= 3; ++v) {
    c.addAnyStateTransition(hit, hits[v - 1])
        .when("Hit", ConditionMode::Equals, v)
        .notToSelf()
        .blend(0.05f);
    c.addTransition(hit, hits[v - 1], "Calm").exitTime(1).blend(0);
  }
  return c;
}

AnimatorController buildShield() {
  AnimatorController c("Shield");
  c.addTrigger("EnableShield").addTrigger("DisableShield");
  const int l = c.addLayer("Base");
  auto pulse = std::make_shared<AnimationClip>("On", 0.7f, true);
  // One full sine cycle in the 0.7 s clip, so the pulse loops without a jump.
  pulse->scale(Curve::sine(0.03f, 1 / 0.7f));
  c.addState(l, "On", pulse);
  c.addState(l, "Appear", pop("Appear", 0, 1, 0.35f));
  c.addState(l, "Vanish", pop("Vanish", 1, 0, 0.4f));
  c.addAnyStateTransition(l, "Appear").when("EnableShield").blend(0);
  c.addTransition(l, "Appear", "On").exitTime(1).blend(0.1f);
  // Vanish has no way out except EnableShield, which holds the bubble at size 0. Without
  // notToSelf, a repeated DisableShield would bring it back at full size to shrink again.
  c.addAnyStateTransition(l, "Vanish").when("DisableShield").notToSelf().blend(0.05f);
  return c;
}

AnimatorController buildCrocodile() {
  AnimatorController c("Crocodile");
  c.addTrigger("animate");
  const int l = c.addLayer("Base");
  c.addState(l, "Lurk", swim("Lurk", 0.05f, 6, 2.5f));
  c.addState(l, "Attack", leap("Attack", 1.2f, 0.7f, 0, 25));
  c.addAnyStateTransition(l, "Attack").when("animate").blend(0.05f);
  c.addTransition(l, "Attack", "Lurk").exitTime(1).blend(0.3f);
  return c;
}

ClipPtr breach(std::string name, float side) {
  constexpr float kTime = 1.6f;
  auto c = std::make_shared<AnimationClip>(std::move(name), kTime, false);
  // The arc is back at 0 when the clip ends, leaving the ease's -2: the whale finishes below its
  // swimming height, 7 to the chosen side. Negative pitch is nose up, so it rears to -30 at 0.4 s
  // and ends diving at 35.
  c->move(Axis::Y, Curve::arc(5, kTime) + Curve::ease(0, -2, kTime, Ease::In))
      .move(Axis::X, Curve::ease(0, 7 * side, kTime))
      .turn(Axis::Z, Curve::ease(0, -35 * side, kTime))
      .turn(Axis::X, Curve::keys({{0, 0}, {0.4f, -30}, {1.2f, 25}, {kTime, 35}}));
  return c;
}

AnimatorController buildWhale() {
  AnimatorController c("Whale");
  c.addTrigger("AttackRight").addTrigger("AttackLeft");
  const int l = c.addLayer("Base");
  auto cruise = std::make_shared<AnimationClip>("Swim", 3.0f, true);
  cruise->move(Axis::Y, Curve::sine(0.3f, 1 / 3.0f)).turn(Axis::X, Curve::sine(4, 1 / 3.0f, 0.25f));
  c.addState(l, "Swim", cruise);
  c.addState(l, "AttackRight", breach("AttackRight", 1));
  c.addState(l, "AttackLeft", breach("AttackLeft", -1));
  // There is no transition back to Swim, so the dive's last pose holds. The other side's trigger
  // can still start a new breach from there.
  c.addAnyStateTransition(l, "AttackRight").when("AttackRight").notToSelf().blend(0.2f);
  c.addAnyStateTransition(l, "AttackLeft").when("AttackLeft").notToSelf().blend(0.2f);
  return c;
}

AnimatorController buildOctopus() {
  AnimatorController c("Octopus");
  c.addBool("attack");
  const int l = c.addLayer("Base");
  auto sway = std::make_shared<AnimationClip>("Sway", 2.0f, true);
  // Rates are chosen to fit the 2 s loop: one sideways sway, two rises and two stretches. A rate
  // that left part of a cycle over would jump at the seam.
  sway->turn(Axis::Z, Curve::sine(8, 0.5f))
      .move(Axis::Y, Curve::sine(0.3f, 1))
      .scale(Axis::Y, Curve::sine(0.06f, 1, 0.25f));
  // Loops while attack is set, so height and pitch both start and end at 0.
  auto strike = std::make_shared<AnimationClip>("Attack", 1.1f, true);
  strike->move(Axis::Y, Curve::arc(1.5f, 1.1f))
      .turn(Axis::X, Curve::keys({{0, 0}, {0.45f, -22}, {0.75f, 16}, {1.1f, 0}}));
  c.addState(l, "Sway", sway);
  c.addState(l, "Attack", strike);
  c.addTransition(l, "Sway", "Attack").when("attack").blend(0.2f);
  // Without an exit time, clearing attack cuts the slam at whatever point it has reached, and the
  // blend eases the body back.
  c.addTransition(l, "Attack", "Sway").whenNot("attack").blend(0.3f);
  return c;
}

AnimatorController buildDolphin() {
  AnimatorController c("Dolphin");
  const int l = c.addLayer("Base");
  constexpr float kPeriod = 1.25f;
  auto porpoise = std::make_shared<AnimationClip>("Swim", kPeriod, true);
  // Nose up while rising: the pitch leads the height by a quarter cycle.
  porpoise->move(Axis::Y, Curve::sine(0.8f, 1 / kPeriod))
      .turn(Axis::X, Curve::sine(-20, 1 / kPeriod, 0.25f));
  c.addState(l, "Swim", porpoise);
  return c;
}

AnimatorController buildPet() {
  AnimatorController c("Pet");
  const int l = c.addLayer("Base");
  c.addState(l, "idle_01", idle("idle_01", 0.04f, 1.6f));
  // walk and run have no transition out, so they go on until another state is played.
  c.addState(l, "walk", walk("walk", 0.08f, 3, 4));
  c.addState(l, "run", walk("run", 0.18f, 5.5f, 6));
  c.addState(l, "jump", leap("jump", 1.2f, 0.75f, 0, 10));
  c.addTransition(l, "jump", "idle_01").exitTime(1).blend(0.15f);
  return c;
}

// Built on first use and shared from then on; nothing changes them after that.
template <AnimatorController (*Build)()>
ControllerPtr shared() {
  // Each Build argument makes its own instance of this function and so its own static, which keeps
  // the controllers apart. Playback state can't be stored in it, as every user holds the same
  // const object.
  static const ControllerPtr c = std::make_shared<const AnimatorController>(Build());
  return c;
}

}  // namespace

ControllerPtr boatController() {
  return shared<buildBoat>();
}
ControllerPtr heroController() {
  return shared<buildHero>();
}
ControllerPtr shieldController() {
  return shared<buildShield>();
}
ControllerPtr crocodileController() {
  return shared<buildCrocodile>();
}
ControllerPtr whaleController() {
  return shared<buildWhale>();
}
ControllerPtr octopusController() {
  return shared<buildOctopus>();
}
ControllerPtr dolphinController() {
  return shared<buildDolphin>();
}
ControllerPtr petController() {
  return shared<buildPet>();
}

}  // namespace tw::anim
