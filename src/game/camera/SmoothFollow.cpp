/*
 * Places the run camera once a frame. The pull-back first adjusts `distance`; then a running swing
 * takes over the frame by orbiting the target, unless motion is reduced. Otherwise the rig eases
 * its own heading and rebuilds position and aim from it. The static flags start a swing, and a
 * delayed coroutine ends it.
 */
#include "game/camera/SmoothFollow.h"

#include "game/access/AccessSettings.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"

namespace tw {

Ref<SmoothFollow> SmoothFollow::instance;
bool SmoothFollow::isRight = false;
bool SmoothFollow::isLeft = false;

namespace {

void resetSmoothFollow() {
  SmoothFollow::instance = {};
  SmoothFollow::isRight = false;
  SmoothFollow::isLeft = false;
}
const bool registered = (resetSmoothFollow(), registerStaticReset(resetSmoothFollow));

// Shorter-way interpolation of an angle in degrees.
float lerpAngle(float from, float to, float t) {
  // From 350 to 10 the difference is -340, which becomes 20, so half way gives 360 and not 180.
  // The result may leave 0..360.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

void clearArrows() {
  HudUI::left = false;
  HudUI::right = false;
}

}  // namespace

void SmoothFollow::awake() {
  instance = Ref<SmoothFollow>(this);
}

void SmoothFollow::onDestroy() {
  // A newer camera may already hold the slot, and then it must stay.
  if (instance.get() == this) instance = {};
}

void SmoothFollow::start() {
  (void)registered;
  currentHeight = height;
  // The swing flags are static: a run that ended mid-swing must not start the next one turned.
  isRight = false;
  isLeft = false;
}

void SmoothFollow::pullBack() {
  if (pullRest_ < 0) pullRest_ = distance;
  pullOut_ = true;
}

void SmoothFollow::stepPullBack(float dt) {
  if (pullRest_ < 0) return;
  if (pullOut_) {
    distance += kPullOutRate * dt;
    // From a rest of 10 the way out ends at 20 after about 0.5 s and the way home takes about 1 s
    // more. The way out may pass 20 by part of a step; the way home is clamped, so `distance`
    // returns exactly.
    if (distance >= pullRest_ + kPullBackExtra) pullOut_ = false;
    return;
  }
  distance -= kPullInRate * dt;
  if (distance <= pullRest_) {
    distance = pullRest_;
    pullRest_ = -1;
  }
}

void SmoothFollow::lateUpdate() {
  stepPullBack(world().time().deltaTime);
  // With reduced motion the bend's swing is left out: the camera keeps to its place behind the
  // boat and cuts to the new heading when the swing would have ended.
  const bool still = AccessSettings::reducedMotion();
  if (isRight) {
    turnRight();
    if (!still) return;
  } else if (isLeft) {
    turnLeft();
    if (!still) return;
  }
  const GameObject* t = target.get();
  const Time& time = world().time();
  if (!t || time.timeScale < kPausedBelow) return;

  const float wanted = t->transform().eulerAngles().y;
  yaw_ = lerpAngle(yaw_, wanted, rotationDamping * time.deltaTime);
  const float current = yaw_;
  const glm::vec3 tp = t->transform().position();
  const glm::quat turn = glm::angleAxis(glm::radians(current), glm::vec3(0, 1, 0));
  const glm::vec3 back = turn * glm::vec3(0, 0, 1) * distance;
  const GameObject* boat = ship.get();
  const float side = !boat || boat->transform().position().x >= 0 ? 1.0f : -1.0f;
  // Just z follows the heading, while x keeps to one of two fixed lines: at a yaw of 60 a distance
  // of 10 puts the camera 5 behind.
  glm::vec3 p{fixedx * side, currentHeight, tp.z - back.z};
  transform().setPosition(p);
  transform().lookAt(tp + turn * glm::vec3(0, 0, lookAhead));
  // Done after the aim is set, so the shake moves the camera without turning it. It starts from p
  // each frame and so doesn't add up.
  if (const HealthBar* h = hel.get(); h && h->hit && !still)
    transform().setPosition(p + shake_.insideUnitSphere() * kShakeRadius);
}

void SmoothFollow::turnRight() {
  swing({0, 1, 0}, kRightSwingEnd, 1);
}

void SmoothFollow::turnLeft() {
  swing({0, -1, 0}, kLeftSwingEnd, 2);
}

float SmoothFollow::swingStep(float dt) const {
  // Reduced motion: no swing at all; lateUpdate cuts to the new heading instead.
  return AccessSettings::reducedMotion() ? 0.0f : kSwingDegreesPerSecond * dt;
}

void SmoothFollow::swing(const glm::vec3& axis, float endAfter, int side) {
  if (const GameObject* t = target.get())
    transform().rotateAround(t->transform().position(), axis, swingStep(world().time().deltaTime));
  clearArrows();
  startCoroutine(swingEnd(endAfter, side));
}

Task SmoothFollow::swingEnd(float seconds, int side) {
  co_await wait(seconds);
  if (side == 1) isRight = false;
  if (side == 2) isLeft = false;
  // The swing covers about 80 degrees in 0.4 s or 90 in 0.45 s. The yaw is then zeroed here and in
  // yaw_ together, so the easing resumes from straight ahead.
  glm::vec3 e = transform().eulerAngles();
  e.y = 0;
  transform().setEulerAngles(e);
  yaw_ = 0;
}

}  // namespace tw
