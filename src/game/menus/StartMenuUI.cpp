/*
 * Keeps the opening menu's coin and level texts current by rereading the stored values on each
 * update. Button names are not interpreted here: after the click sound they go to
 * PlayButtons::Press() together with this menu's object.
 */
#include "game/menus/StartMenuUI.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/menus/PlayButtons.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"

namespace tw {

const HandlerTable* StartMenuUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<StartMenuUI>({
      {"OnButtonPressed", &StartMenuUI::OnButtonPressed},
  });
  return &table;
}

void StartMenuUI::awake() {
  instance = Ref<StartMenuUI>(this);
  update();  // the balance is on show from the first frame
}

void StartMenuUI::start() {
  // Happens each time the menu starts, not once per launch, and is skipped when there is no store.
  if (PrefStore* s = Global::store()) s->setInt(keys::reviveCoinMultiplayer, 1);
  SoundController::PlayGameSounds();
  SoundController::PlayGameMusic();
}

void StartMenuUI::update() {
  const PrefStore* s = Global::store();
  // The stored balance wins over Global::coins, which is shown only when there is no store.
  if (Text* t = txtTotalCoins.get())
    t->setText(std::to_string(s ? StoredKeys::getInt(*s, keys::coins) : Global::coins));
  if (Text* t = nextLevelText.get()) {
    // Where the level step will go, read without moving it.
    const int n = LevelCatalogue::next(Global::storedInt(keys::levelNo));
    t->setText(std::string(LevelCatalogue::titleFor(n)));
  }
}

void StartMenuUI::OnButtonPressed(const std::string& button) {
  SoundController::ButtonClick();
  PlayButtons::Press(world(), button, &gameObject());
}

}  // namespace tw
