/*
 * Refuses a unit named "MedicalKit" while health is 1 or more, and no other.
 */
#include "game/track/RuntimeDependency.h"

#include "game/hud/HudUI.h"
#include "game/track/Unit.h"

namespace tw {

bool RuntimeDependency::CanUnitSpawn(const Unit& unit) {
  if (unit.name == "MedicalKit") return HudUI::health < 1;
  return true;
}

}  // namespace tw
