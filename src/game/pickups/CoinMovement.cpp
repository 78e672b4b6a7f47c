/*
 * Turns the object each frame by speed times frame time, so the spin rate does not depend on the
 * frame rate.
 */
#include "game/pickups/CoinMovement.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace tw {

void CoinMovement::awake() {
  if (auto* c = getComponent<Collider>()) c->isTrigger = true;
  // The sign is settled once here; changing positiveRotation later has no effect.
  if (!positiveRotation) posOrNeg = -1;
}

void CoinMovement::update() {
  const float a = myRotationSpeed * world().time().deltaTime * static_cast<float>(posOrNeg);
  if (isRotateX) transform().rotate({a, 0, 0});
  if (isRotateY) transform().rotate({0, a, 0});
  if (isRotateZ) transform().rotate({0, 0, a});
}

}  // namespace tw
