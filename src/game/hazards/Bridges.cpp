/*
 * Hands a bridge over to physics when it is struck: the trigger or a "Dead" message by name, as
 * HazardHitPoints sends it, leads to Dead(), which frees the body and switches on its constant
 * force. Both classes start through BridgeHint::begin(), which looks up the boat and asks for the
 * hint, and they tick the hint timer from update().
 */
#include "game/hazards/Bridges.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void BridgeHint::begin(Component& self, int& tutField, std::string_view storedKey) {
  player = Ref<GameObject>(self.world().findWithTag("Ship"));
  askForHint(self, hint, tutField, storedKey);
}

void BridgePos::start() {
  begin(*this, bridgeTut, "bridgeTut");
}

void BridgePos::update() {
  hint.tick(world(), world().time().deltaTime);
}

void BridgePos::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Ship") || other.gameObject().compareTag("Cannon")) Dead();
}

void BridgePos::Dead() {
  fallen = true;
  // A kinematic body ignores gravity and forces, so both switches are needed for the fall.
  if (Rigidbody* body = gameObject().getComponentInChildren<Rigidbody>(true)) {
    body->isKinematic = false;
    body->useGravity = true;
  }
  for (ConstantForce* f : gameObject().getComponentsInChildren<ConstantForce>(true))
    f->setEnabled(true);
}

const HandlerTable* BridgePos::handlers() const {
  static const HandlerTable t = HandlerTable::of<BridgePos>({{"Dead", &BridgePos::Dead}});
  return &t;
}

void TreeBridgePos::start() {
  begin(*this, treebridgeTut, "treebridgeTut");
}

void TreeBridgePos::update() {
  hint.tick(world(), world().time().deltaTime);
}

void TreeBridgePos::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Ship")) Dead();
  if (other.gameObject().compareTag("Arrow")) Dead();
}

void TreeBridgePos::Dead() {
  pushed = true;
  // Gravity stays as the template has it; the constant force does the pushing once the body is no
  // longer kinematic.
  if (Rigidbody* body = getComponent<Rigidbody>()) body->isKinematic = false;
  if (ConstantForce* f = getComponent<ConstantForce>()) f->setEnabled(true);
}

const HandlerTable* TreeBridgePos::handlers() const {
  static const HandlerTable t = HandlerTable::of<TreeBridgePos>({{"Dead", &TreeBridgePos::Dead}});
  return &t;
}

}  // namespace tw
