/*
 * Turns a destroyed obstacle from floating scenery into a falling body. Dead() can come from a
 * message or from ApplyDamage() once the hit points run out; it switches off buoyancy and the
 * collider, and a delayed EnableCollider() restores the collider alone.
 */
#include "game/damage/ObstacleDamageReceiver.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Buoyancy.h"

namespace tw {

const HandlerTable* ObstacleDamageReceiver::handlers() const {
  static const HandlerTable table = HandlerTable::of<ObstacleDamageReceiver>({
      {"ApplyDamage", &ObstacleDamageReceiver::ApplyDamage},
      {"Dead", &ObstacleDamageReceiver::Dead},
      {"EnableCollider", &ObstacleDamageReceiver::EnableCollider},
  });
  return &table;
}

void ObstacleDamageReceiver::ApplyDamage(float damage) {
  // With 100 points and hits of 40, the third hit leaves -20 and calls Dead().
  health -= damage;
  if (health <= 0) Dead();
}

void ObstacleDamageReceiver::Dead() {
  if (auto* floating = getComponent<Buoyancy>()) floating->setEnabled(false);
  if (auto* c = getComponent<Collider>()) c->setEnabled(false);
  invoke("EnableCollider", kPassableSeconds);
  // Cave rocks and waves are part of the way itself: they stay and only let the boat through.
  const std::string& name = gameObject().name();
  if (name.find("CaveRock") != std::string::npos || name.find("wavesObstacle") != std::string::npos)
    return;
  if (auto* body = getComponent<Rigidbody>()) {
    // A kinematic body ignores forces, so this is cleared before the push.
    body->isKinematic = false;
    body->useGravity = true;
    body->constraints = RigidbodyConstraints::None;
    body->addForce({0, kSinkForce, 0});
  }
}

void ObstacleDamageReceiver::EnableCollider() {
  if (auto* c = getComponent<Collider>()) c->setEnabled(true);
}

}  // namespace tw
