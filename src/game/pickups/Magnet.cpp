/*
 * Checks the boat's magnet1 flag and the distance afresh each frame, then takes one flight step.
 * Once the magnet runs out, this code stops pulling, even in mid-flight.
 */
#include "game/pickups/Magnet.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/pickups/PickupFlight.h"
#include "game/pickups/PowerupandCoins.h"

namespace tw {

void Magnet::awake() {
  player = Ref<GameObject>(world().findWithTag("Ship"));
  back = Ref<GameObject>(world().findWithTag("Back"));
  // With no Ship found, mag stays empty and update does nothing.
  mag = Ref<PowerupandCoins>(player ? player->getComponent<PowerupandCoins>() : nullptr);
}

void Magnet::update() {
  const PowerupandCoins* m = mag.get();
  GameObject* p = player.get();
  if (!m || !m->magnet1 || !p) return;
  if (glm::distance(transform().position(), p->transform().position()) >= kReach) return;
  gameObject().setLayer(PickupFlight::kCollectedLayer);
  PickupFlight::step(gameObject(), *p, back.get(), world().time().deltaTime);
}

}  // namespace tw
