/*
 * Applies the common level frame rate on awake() and logs the mode.
 */
#include "game/hazards/SeaObstacle.h"

#include "engine/core/Log.h"
#include "game/hazards/LevelComponent.h"

namespace tw {

void SeaObstacle::awake() {
  LevelComponent::setLevelFrameRate(world());
  log::info("Sea Mode");
}

}  // namespace tw
