/*
 * Joins the back list in start and leaves it in onDestroy, so no destroyed panel stays registered;
 * a back press clicks and destroys the panel's whole object.
 */
#include "game/services/DailyPanelUI.h"

#include "engine/core/World.h"
#include "game/audio/SoundController.h"

namespace tw {

const HandlerTable* DailyPanelUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<DailyPanelUI>({
      {"OnBackPressed", &DailyPanelUI::OnBackPressed},
  });
  return &table;
}

void DailyPanelUI::start() {
  screens::registerForBack(*this);
}

void DailyPanelUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
}

void DailyPanelUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
