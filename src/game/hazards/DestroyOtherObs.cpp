/*
 * Hands whatever enters the volume to CleanupTags with the list that includes pickups.
 */
#include "game/hazards/DestroyOtherObs.h"

#include "engine/physics/Collider.h"
#include "game/hazards/CleanupTags.h"

namespace tw {

void DestroyOtherObs::onTriggerEnter(Collider& other) {
  CleanupTags::removeIfListed(other.gameObject(), CleanupTags::kObstaclesAndPickups);
}

}  // namespace tw
