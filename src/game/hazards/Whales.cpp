/*
 * Runs two creatures that share one ending: Dead stops the component, calls surface on its signs
 * and passes the object to sinkAway. One checks the boat's distance each frame and, once it is
 * within the lead, sets an attack trigger and disables itself, so the trigger is set once. The
 * other moves along world z by a fixed step.
 */
#include "game/hazards/Whales.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/hazards/HazardCommon.h"
#include "game/ship/ShipMovement.h"

namespace tw {

void WhaleMovement::start() {
  // The template's animator is the template's own; a copy breaches with the one it carries.
  animator = Ref<Animator>(gameObject().getComponentInChildren<Animator>(true));
  signs.adopt(*this);
}

void WhaleMovement::update() {
  const ShipMovement* ship = ShipMovement::instance.get();
  if (!ship) return;
  // The lead is a distance: speed 10 at factor 2 gives 10 * 2 * 2.25 = 45 units.
  const float lead = ship->speed * ship->speedFactor * kLeadSeconds;
  const glm::vec3 p = transform().position();
  if (p.z >= ship->transform().position().z + lead) return;
  if (Animator* a = animator.get()) a->setTrigger(p.x < 0 ? "AttackRight" : "AttackLeft");
  signs.surface();
  setEnabled(false);
}

void WhaleMovement::Dead() {
  setEnabled(false);
  signs.surface();
  sinkAway(gameObject());
}

const HandlerTable* WhaleMovement::handlers() const {
  static const HandlerTable t = HandlerTable::of<WhaleMovement>({{"Dead", &WhaleMovement::Dead}});
  return &t;
}

void WhaleDummyMovement::start() {
  signs.adopt(*this);
}

void WhaleDummyMovement::fixedUpdate() {
  transform().translate({0, 0, kStep}, Space::World);
}

void WhaleDummyMovement::Dead() {
  setEnabled(false);
  signs.surface();
  sinkAway(gameObject());
}

const HandlerTable* WhaleDummyMovement::handlers() const {
  static const HandlerTable t =
      HandlerTable::of<WhaleDummyMovement>({{"Dead", &WhaleDummyMovement::Dead}});
  return &t;
}

}  // namespace tw
