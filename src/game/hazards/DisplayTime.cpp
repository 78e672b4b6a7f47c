/*
 * Resets the score held in HudUI as the component awakes.
 */
#include "game/hazards/DisplayTime.h"

#include "game/hud/HudUI.h"

namespace tw {

void DisplayTime::awake() {
  HudUI::score = 0;
}

}  // namespace tw
