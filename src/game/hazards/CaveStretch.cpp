/*
 * Turns the polled track environment into single steps of a shared counter: raised_ remembers
 * whether this copy has added its one, so it is taken back just once.
 */
#include "game/hazards/CaveStretch.h"

#include "game/session/SceneComponents.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {

void CaveStretch::update() {
  const EnvironmentGenerator* g = EnvironmentGenerator::instance.get();
  const bool cave = g && sharesFlag(g->currentEnvironment, Environment::Cave);
  if (cave == raised_) return;
  raised_ = cave;
  GameConstants::caveActiveCounter += cave ? 1 : -1;
}

void CaveStretch::onDisable() {
  if (!raised_) return;
  raised_ = false;
  --GameConstants::caveActiveCounter;
}

}  // namespace tw
