/*
 * Steers octopuses by writing their position each frame. findBoat() fills the links in start();
 * update() then needs faceBoat() before the rest, as it refreshes the distance that raiseArms()
 * and the lunge test read. The third kind replaces start() and update() but keeps the shared steps
 * and the inherited Dead handler.
 */
#include "game/hazards/Octopuses.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/hazards/HazardCommon.h"

namespace tw {

namespace {

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  const glm::vec3 d = to - from;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Lands on the target instead of overshooting: with a step of 3, a gap of 10 shrinks to 7 and a
  // gap of 2 closes.
  return len <= maxStep || len == 0 ? to : from + d / len * maxStep;
}

}  // namespace

void octuController::findBoat() {
  player = Ref<GameObject>(world().findWithTag("Ship"));
  target = player;
  anim = Ref<Animator>(gameObject().getComponentInChildren<Animator>(true));
}

void octuController::faceBoat() {
  if (const GameObject* t = target.get()) transform().lookAt(t->transform().position());
  if (const GameObject* p = player.get())
    distance = transform().position().z - p->transform().position().z;
}

void octuController::sway() {
  glm::vec3 p = transform().position();
  // Computed from world time, not added up, so x stays within -7 and 7 and octopuses sway in step.
  p.x = kSwayWidth * std::sin(kSwayRate * static_cast<float>(world().time().time));
  transform().setPosition(p);
}

void octuController::raiseArms() {
  // Once per frame for every octopus: kept to the debug log.
  log::debug("octu attack distance:{}", distance);
  if (distance < kAttackDistance)
    if (Animator* a = anim.get()) a->setBool("attack", true);
}

void octuController::start() {
  findBoat();
}

void octuController::update() {
  if (!player) return;
  faceBoat();
  sway();
  raiseArms();
}

void octuController::Dead() {
  // Stops update() from rewriting the position while physics sinks the body.
  setEnabled(false);
  sinkAway(gameObject());
}

const HandlerTable* octuController::handlers() const {
  static const HandlerTable t = HandlerTable::of<octuController>({{"Dead", &octuController::Dead}});
  return &t;
}

void octuController3::start() {
  findBoat();
  glm::vec3 p = transform().position();
  p.y = kHiddenY;
  transform().setPosition(p);
}

void octuController3::update() {
  const GameObject* boat = player.get();
  if (!boat) return;
  faceBoat();
  const float dt = world().time().deltaTime;
  // The lunge leaves out sway(), which would overwrite x; once the octopus is level with the boat
  // or behind it, swaying resumes.
  if (distance > 0 && distance < kLungeDistance) {
    transform().setPosition(
        moveTowards(transform().position(), boat->transform().position(), kLungeSpeed * dt));
    return;
  }
  sway();
  if (distance < kAttackDistance) {
    const glm::vec3 p = transform().position();
    // From -10 to -1 at 5 units a second, the rise takes 1.8 seconds.
    transform().setPosition(moveTowards(p, {p.x, kRisenY, p.z}, kRiseSpeed * dt));
  }
  raiseArms();
}

}  // namespace tw
