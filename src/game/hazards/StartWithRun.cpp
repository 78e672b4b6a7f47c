/*
 * Polls until play is on and the track generator is active, then enables the held components and
 * switches itself off.
 */
#include "game/hazards/StartWithRun.h"

#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {

void StartWithRun::update() {
  const EnvironmentGenerator* g = EnvironmentGenerator::instance.get();
  if (!ShipMovement::isPlay || !g || !g->isActiveAndEnabled()) return;
  for (const Ref<Component>& c : held)
    if (Component* h = c.get()) h->setEnabled(true);
  setEnabled(false);
}

}  // namespace tw
