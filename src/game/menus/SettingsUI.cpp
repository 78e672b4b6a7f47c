/*
 * Applies settings to the running game and to the preference store, at two different moments.
 * Slider moves change only the live volumes, which OnBackPressed() stores before it destroys the
 * screen. Language, tutorial and frame rate choices are stored and saved as soon as their button
 * is pressed. The language ticks are not set by the buttons: LanguageManager::update() derives
 * them from the stored choice.
 */
#include "game/menus/SettingsUI.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "game/access/AccessUI.h"
#include "game/audio/SoundController.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"
#include "game/tutorial/Tutorial.h"

namespace tw {
namespace {

void storeLanguage(std::string_view stored) {
  if (PrefStore* s = Global::store()) {
    s->setString(keys::language, std::string(stored));
    s->save();
  }
  // Outside the store check, so the texts switch even when there is no store to remember the
  // choice.
  Texts::setLanguage(stored);
}

}  // namespace

const HandlerTable* SettingsUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<SettingsUI>({
      {"OnBackPressed", &SettingsUI::OnBackPressed},
      {"OnButtonPressed", &SettingsUI::OnButtonPressed},
  });
  return &table;
}

void SettingsUI::awake() {
  instance = Ref<SettingsUI>(this);
  // The sliders show the live values before anyone can touch them.
  if (Slider* m = musicSlider.get()) m->setValueWithoutNotify(Global::musicValue);
  if (Slider* s = soundSlider.get()) s->setValueWithoutNotify(Global::soundValue);
  // The two marks have opposite senses: this one shows for a stored 0, the frame rate one for
  // anything but 0.
  if (GameObject* t = tick.get()) t->setActive(Global::storedInt(keys::tut) == 0);
  if (GameObject* t = frameRateTick.get()) t->setActive(Global::storedInt(keys::frameRate60) != 0);
}

void SettingsUI::start() {
  // Paired with removeFromBack() in onDestroy(), so the back list does not keep a destroyed
  // screen.
  screens::registerForBack(*this);
}

void SettingsUI::OnMusicValueChange(Slider& slider) {
  Global::musicValue = slider.value();
}

void SettingsUI::OnSoundValueChange(Slider& slider) {
  Global::soundValue = slider.value();
}

void SettingsUI::OnButtonPressed(const std::string& button) {
  // Handled before the click sound below because OnBackPressed() plays its own; falling through
  // would play it twice.
  if (button == "SettingsBack") {
    OnBackPressed();
    return;
  }
  SoundController::ButtonClick();
  if (button == "English") {
    LanguageManager::OnEnglishButtonClick();
  } else if (button == "Spanish") {
    LanguageManager::OnSpanishButtonClick();
  } else if (button == "Tutorial") {
    GameObject* t = tick.get();
    // w is the mark before the press. If it was showing, it is hidden and tut becomes 1; the next
    // press shows it and stores 0. Without a mark object w is false, so 0 is stored.
    const bool w = t && t->activeSelf();
    if (t) t->setActive(!w);
    ShipMovement::tut = w ? 1 : 0;
    Tutorial::tutValues = 0;
    if (PrefStore* s = Global::store()) {
      s->setInt(keys::tut, w ? 1 : 0);
      s->save();
    }
  } else if (button == "Accessibility") {
    AccessUI::ShowUI(world());
  } else if (button == "FrameRate60") {
    // Stored at once: the window reads the choice every frame, so it takes hold behind the
    // settings, and a launch without --fps60 / --no-fps60 opens with it.
    GameObject* t = frameRateTick.get();
    // Here the new state is the opposite of the mark; with no mark object it comes out as on, and
    // 1 is stored.
    const bool on = !(t && t->activeSelf());
    if (t) t->setActive(on);
    if (PrefStore* s = Global::store()) {
      s->setInt(keys::frameRate60, on ? 1 : 0);
      s->save();
    }
  }
}

void SettingsUI::OnBackPressed() {
  SoundController::ButtonClick();
  if (PrefStore* s = Global::store()) {
    // The volumes must be written here, as neither the slider handlers nor onDestroy() stores
    // them.
    s->setFloat(keys::musicValue, Global::musicValue);
    s->setFloat(keys::soundValue, Global::soundValue);
    s->save();
  }
  world().destroy(gameObject());
}

void SettingsUI::onDestroy() {
  screens::removeFromBack(*this);
}

void LanguageManager::OnEnglishButtonClick() {
  storeLanguage("english");
}

void LanguageManager::OnSpanishButtonClick() {
  storeLanguage("spanish");
}

void LanguageManager::update() {
  const PrefStore* s = Global::store();
  const Language chosen =
      s ? Texts::languageFromStored(StoredKeys::getString(*s, keys::language)) : Texts::language();
  // Any language other than Spanish ticks English, so exactly one of the two is chosen.
  const bool spanish = chosen == Language::Spanish;
  if (GameObject* t = spanishTick.get()) t->setActive(spanish);
  if (GameObject* t = englishTick.get()) t->setActive(!spanish);
}

}  // namespace tw
