/*
 * Runs one screen with two pages, switched by changing which of two objects is active. Presses
 * arrive by name through the handler table, and the back key shares its closing path with the
 * "InfoBack" button. The back-key registration made in start is undone in onDestroy, so it ends
 * however the screen is removed.
 */
#include "game/menus/InfoUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/tutorial/AnimationVideo.h"

namespace tw {

const HandlerTable* InfoUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<InfoUI>({
      {"OnBackPressed", &InfoUI::OnBackPressed},
      {"OnButtonPressed", &InfoUI::OnButtonPressed},
      {"OnStoryPressed", &InfoUI::OnStoryPressed},
  });
  return &table;
}

void InfoUI::awake() {
  // A copy placed without ShowUI, which would otherwise set this, can still be found as the live
  // screen.
  instance = Ref<InfoUI>(this);
}

void InfoUI::start() {
  screens::registerForBack(*this);
}

void InfoUI::OnButtonPressed(const std::string& button) {
  if (button == "InfoBack") {
    OnBackPressed();
    return;
  }
  if (button != "InfoControls") return;
  SoundController::ButtonClick();
  GameObject* card = controlsCard.get();
  // The card's own state decides the direction: a hidden card gives true, so the card goes on, the
  // body goes off and the button offers "info.about". Without a card this is false and the body
  // stays on show.
  const bool toControls = card && !card->activeSelf();
  if (card) card->setActive(toControls);
  if (GameObject* b = body.get()) b->setActive(!toControls);
  if (Text* t = toggleLabel.get()) t->setKey(toControls ? "info.about" : "info.controls");
  if (Text* t = title.get()) t->setKey(toControls ? "info.controls" : "info.title");
}

void InfoUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
}

void InfoUI::OnStoryPressed() {
  SoundController::ButtonClick();
  AnimationVideo::Open(world(), "NovicePlay");
}

void InfoUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
