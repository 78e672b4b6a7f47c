#include "game/menus/PopUpUI.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/menus/UiSounds.h"

namespace tw {

Ref<PopUpUI> PopUpUI::instance;

namespace {
const bool registered = registerStaticReset([] { PopUpUI::instance.reset(); });
}  // namespace

const HandlerTable* PopUpUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<PopUpUI>({
      {"OnBackPressed", &PopUpUI::OnBackPressed},
      {"OnYesPressed", &PopUpUI::OnYesPressed},
  });
  return &table;
}

void PopUpUI::SetData(std::string text, Action yes) {
  (void)registered;
  msg = std::move(text);
  yesAction = std::move(yes);
}

void PopUpUI::start() {
  screens::registerForBack(*this);
  if (!msg.empty())
    if (Text* t = message.get()) t->setText(msg);
  if (!yesAction) {
    if (GameObject* b = yesButton.get()) b->setActive(false);
    if (GameObject* b = noButton.get()) b->setActive(false);
    if (GameObject* b = okButton.get()) b->setActive(true);
  }
}

void PopUpUI::OnYesPressed() {
  UiSounds::ButtonClick();
  // Closed before the action runs: an action that shows another pop-up gets a fresh one.
  close();
  if (Action a = std::move(yesAction)) a();
}

void PopUpUI::OnBackPressed() {
  UiSounds::ButtonClick();
  close();
}

void PopUpUI::close() {
  world().destroy(gameObject());
}

void PopUpUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
