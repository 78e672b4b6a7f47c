/*
 * Writes the shared level frame rate into the world's time settings.
 */
#include "game/hazards/LevelComponent.h"

#include "engine/core/World.h"

namespace tw {

void LevelComponent::setLevelFrameRate(World& world) {
  world.time().targetFrameRate = kLevelFrameRate;
}

}  // namespace tw
