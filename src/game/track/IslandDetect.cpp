/*
 * Moves an "Islands" object to a random x on the opposite side, so 50 becomes something from -55
 * to -35; at exactly 0 there is no opposite side.
 */
#include "game/track/IslandDetect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace tw {

void IslandDetect::onTriggerEnter(Collider& other) {
  GameObject& island = other.gameObject();
  if (!island.compareTag("Islands")) return;
  glm::vec3 p = island.transform().position();
  if (p.x > 0) {
    p.x = static_cast<float>(draws_.range(-55, -35));
  } else if (p.x < 0) {
    p.x = static_cast<float>(draws_.range(35, 55));
  } else {
    island.setActive(false);
    return;
  }
  island.transform().setPosition(p);
}

}  // namespace tw
