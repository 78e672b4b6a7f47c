#include "game/menus/MessagePanel.h"

#include <string>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace tw {

Ref<MessagePanel> MessagePanel::instance;

namespace {
const bool registered = registerStaticReset([] { MessagePanel::instance.reset(); });
}  // namespace

MessagePanel* MessagePanel::ShowUI(World& world, int coinTemp) {
  (void)registered;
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
