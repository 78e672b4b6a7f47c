/*
 * Sets the world to the common level frame rate on awake().
 */
#include "game/hazards/ObstaclesGenerateScript.h"

#include "game/hazards/LevelComponent.h"

namespace tw {

void ObstaclesGenerateScript::awake() {
  LevelComponent::setLevelFrameRate(world());
}

}  // namespace tw
