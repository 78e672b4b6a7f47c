/*
 * Applies the common level frame rate as the component awakes.
 */
#include "game/hazards/ObstacleGenerate.h"

#include "game/hazards/LevelComponent.h"

namespace tw {

void ObstacleGenerate::awake() {
  LevelComponent::setLevelFrameRate(world());
}

}  // namespace tw
