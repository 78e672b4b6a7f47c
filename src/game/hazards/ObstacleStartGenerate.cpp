/*
 * Sets the common level frame rate from its awake() call.
 */
#include "game/hazards/ObstacleStartGenerate.h"

#include "game/hazards/LevelComponent.h"

namespace tw {

void ObstacleStartGenerate::awake() {
  LevelComponent::setLevelFrameRate(world());
}

}  // namespace tw
