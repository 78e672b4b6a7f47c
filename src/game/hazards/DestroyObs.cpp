/*
 * Hands whatever enters the volume to CleanupTags with the obstacle list, which spares pickups.
 */
#include "game/hazards/DestroyObs.h"

#include "engine/physics/Collider.h"
#include "game/hazards/CleanupTags.h"

namespace tw {

void DestroyObs::onTriggerEnter(Collider& other) {
  CleanupTags::removeIfListed(other.gameObject(), CleanupTags::kObstacles);
}

}  // namespace tw
