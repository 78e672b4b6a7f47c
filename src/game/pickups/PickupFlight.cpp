/*
 * Moves a pickup by one frame's step, at most kSpeed times dt, without overshooting the boat.
 */
#include "game/pickups/PickupFlight.h"

#include <glm/geometric.hpp>

namespace tw {

void PickupFlight::step(GameObject& item, const GameObject& player, const GameObject* back,
                        float dt) {
  Transform& t = item.transform();
  const glm::vec3 target = player.transform().position();
  glm::vec3 p = t.position();
  const glm::vec3 to = target - p;
  const float d = glm::length(to);
  const float maxStep = kSpeed * dt;
  // At dt 0.05 the step is 2 units; anything nearer lands exactly on the target, and a zero
  // distance is never divided by.
  p = d <= maxStep || d == 0 ? target : p + to / d * maxStep;
  if (back && p.z < back->transform().position().z) p.z = target.z + kAheadOfBoat;
  t.setPosition(p);
}

}  // namespace tw
