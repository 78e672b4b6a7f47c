#include "game/hazards/obscollide.h"

#include "engine/physics/Collider.h"
#include "game/ship/ShipMovement.h"

namespace tw {

void obscollide::onTriggerStay(Collider& other) {
  const GameObject& o = other.gameObject();
  if (!o.compareTag("Barrel") && !o.compareTag("Rock")) return;
  if (ShipMovement* s = ship.get()) s->setEnabled(false);
  running = true;
  // An older hold would free the boat a second after the first touch and the next step would
  // halt it again: the controller would flicker through a long contact.
  stopCoroutine(back_);
  back_ = startCoroutine(Back());
}

Task obscollide::Back() {
  co_await wait(kHoldSeconds);
  release();
  co_await nextFrame();
}

// A volume switched off or cleared away mid-hold takes its hold with it; the boat must not
// stay halted for good.
void obscollide::onDisable() {
  if (running) release();
}

void obscollide::release() {
  running = false;
  if (ShipMovement* s = ship.get()) s->setEnabled(true);
}

}  // namespace tw
