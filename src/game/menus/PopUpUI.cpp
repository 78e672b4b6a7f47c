#include "game/menus/PopUpUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"

namespace tw {

const HandlerTable* PopUpUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<PopUpUI>({
      {"OnBackPressed", &PopUpUI::OnBackPressed},
      {"OnYesPressed", &PopUpUI::OnYesPressed},
  });
  return &table;
}

void PopUpUI::SetData(std::string text, Action yes) {
  msg = std::move(text);
  yesAction = std::move(yes);
  // Shown at once as well, so the frame before set-up never flashes the template's text.
  if (!setUp_) showData();
}

void PopUpUI::start() {
  screens::registerForBack(*this);
  showData();
  setUp_ = true;
}

void PopUpUI::showData() {
  if (!msg.empty())
    if (Text* t = message.get()) t->setText(msg);
  const bool question = static_cast<bool>(yesAction);
  if (GameObject* b = yesButton.get()) b->setActive(question);
  if (GameObject* b = noButton.get()) b->setActive(question);
  if (GameObject* b = okButton.get()) b->setActive(!question);
}

void PopUpUI::OnYesPressed() {
  SoundController::ButtonClick();
  // Closed before the action runs: an action that shows another pop-up gets a fresh one.
  close();
  if (Action a = std::move(yesAction)) a();
}

void PopUpUI::OnBackPressed() {
  SoundController::ButtonClick();
  close();
}

void PopUpUI::close() {
  world().destroy(gameObject());
}

void PopUpUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
