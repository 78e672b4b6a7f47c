/*
 * Passes its four vectors to the object's Rigidbody each fixed step, or does nothing without one.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/physics/Rigidbody.h"

namespace tw {

void ConstantForce::fixedUpdate() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) return;
  body->addForce(force);
  body->addRelativeForce(relativeForce);
  body->addTorque(torque);
  body->addRelativeTorque(relativeTorque);
}

}  // namespace tw
