#include "game/hazards/obscollide.h"

#include "engine/physics/Collider.h"
#include "game/ship/ShipMovement.h"

namespace tw {

void obscollide::onTriggerStay(Collider& other) {
  const GameObject& o = other.gameObject();
  if (!o.compareTag("Barrel") && !o.compareTag("Rock")) return;
  if (ShipMovement* s = ship.get()) s->setEnabled(false);
  running = true;
  startCoroutine(Back());
}

Task obscollide::Back() {
  co_await wait(kHoldSeconds);
  running = false;
  if (ShipMovement* s = ship.get()) s->setEnabled(true);
  co_await nextFrame();
}

}  // namespace tw
