/*
 * Runs the accessibility screen: a press arrives by button name, flips or advances the stored
 * setting, and refresh() then redraws the screen from the store. The screen keeps no state of its
 * own, so it shows what was really stored. Closing destroys the object, and onDestroy() takes it
 * off the back list that start() put it on.
 */
#include "game/access/AccessUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/access/AccessSettings.h"
#include "game/audio/SoundController.h"

namespace tw {

// The table is built once and shared by all instances; its strings are the names the handlers are
// found by, so renaming one breaks whatever calls it.
const HandlerTable* AccessUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<AccessUI>({
      {"OnBackPressed", &AccessUI::OnBackPressed},
      {"OnButtonPressed", &AccessUI::OnButtonPressed},
  });
  return &table;
}

void AccessUI::awake() {
  instance = Ref<AccessUI>(this);
  refresh();
}

void AccessUI::start() {
  screens::registerForBack(*this);
}

void AccessUI::refresh() {
  if (GameObject* t = reducedMotionTick.get()) t->setActive(AccessSettings::reducedMotion());
  if (GameObject* t = paletteTick.get()) t->setActive(AccessSettings::colorBlindPalette());
  if (GameObject* t = captionsTick.get()) t->setActive(AccessSettings::captions());
  // Builds a text key such as "access.textSize.large", so each name from textSizeName() needs a
  // matching text entry.
  if (Text* t = textSizeValue.get())
    t->setKey("access.textSize." +
              std::string(AccessSettings::textSizeName(AccessSettings::textSize())));
}

void AccessUI::OnButtonPressed(const std::string& button) {
  if (button == "AccessBack") {
    // Returns before the click below, because OnBackPressed() plays its own and the sound would
    // double.
    OnBackPressed();
    return;
  }
  SoundController::ButtonClick();
  if (button == "ReducedMotion") {
    AccessSettings::setReducedMotion(!AccessSettings::reducedMotion());
  } else if (button == "ColorBlindPalette") {
    AccessSettings::setColorBlindPalette(!AccessSettings::colorBlindPalette());
  } else if (button == "TextSize") {
    AccessSettings::setTextSize(AccessSettings::nextTextSize(AccessSettings::textSize()));
  } else if (button == "Captions") {
    AccessSettings::setCaptions(!AccessSettings::captions());
  }
  refresh();
}

void AccessUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
}

void AccessUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
