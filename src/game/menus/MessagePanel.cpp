/*
 * Writes the amount into whichever banner the base ShowUI returns, live or new, and passes on null
 * when there is none; start books the removal once per copy.
 */
#include "game/menus/MessagePanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace tw {

MessagePanel* MessagePanel::ShowUI(World& world, int coinTemp) {
  MessagePanel* panel = ScreenUI<MessagePanel>::ShowUI(world);
  if (panel)
    if (Text* t = panel->coinsText.get())
      t->setKey("message.coinsEarned", {std::to_string(coinTemp)});
  return panel;
}

void MessagePanel::start() {
  world().destroy(gameObject(), kShowSeconds);
}

}  // namespace tw
