#include "game/menus/MainMenuUI.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "game/audio/SoundController.h"
#include "game/menus/Fader.h"
#include "game/menus/InfoUI.h"
#include "game/menus/PlayButtons.h"
#include "game/menus/ScrollSnapRect.h"
#include "game/menus/SettingsUI.h"
#include "game/services/AdManager.h"
#include "game/services/DailyPanelUI.h"
#include "game/services/IntentShareScript.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"
#include "game/store/StoreUI.h"
#include "game/trivia/BibleTrivialUI.h"
#include "game/tutorial/AnimationVideo.h"
#include "game/tutorial/Tutorial.h"

namespace tw {
namespace {

void setActive(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

GameObject* childOf(GameObject* o, size_t i) {
  Transform* t = o ? o->transform().child(i) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

const HandlerTable* MainMenuUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<MainMenuUI>({
      {"OnButtonPressed", &MainMenuUI::OnButtonPressed},
  });
  return &table;
}

void MainMenuUI::awake() {
  instance = Ref<MainMenuUI>(this);
  update();  // the balance is on show from the first frame
}

void MainMenuUI::start() {
  setUpPanelScreen();
  if (GameObject* panel = notificationPanel.get())
    panel->setActive(false);
  else
    log::info("notificationPanel is Null");
  if (PrefStore* s = Global::store()) s->setInt(keys::reviveCoinMultiplayer, 1);
  if (Text* v = version.get())
    v->setKey("menu.version", {Platform::applicationVersion()});
  else
    log::info("version is NULL");
  SoundController::PlayGameSounds();
  SoundController::PlayGameMusic();
  Tutorial::tutValues = 0;
  refreshWatchAd();
}

void MainMenuUI::refreshWatchAd() {
  // A video that finishes loading while the menu is open (the first one of a launch, the next
  // after a watch) turns the button on then, not only at the menu's opening.
  const bool ready = AdManager::isVideoReady();
  if (Button* ad = WatchAdButton.get())
    ad->interactable = ready;
  else if (ready)
    log::info("WatchAdButton is Null");
}

void MainMenuUI::update() {
  if (WatchAdButton) refreshWatchAd();
  if (Text* t = txtTotalCoins.get())
    t->setText(std::to_string(Global::storedInt(keys::coins)));
  else
    log::info("txtTotalCoins is null");
  if (Text* t = nextLevelText.get()) {
    // Where the level step will go, read without moving it.
    const int n = LevelCatalogue::next(Global::storedInt(keys::levelNo));
    t->setText(std::string(LevelCatalogue::titleFor(n)));
  }
  const int page = currentPage();
  if (page != shownShip_) {
    shownShip_ = page;
    setUpPanelScreen();
    if (Text* n = shipName.get()) n->setKey("menu.ship" + std::to_string(page));
    if (onShipShown) onShipShown(page);
  }
}

int MainMenuUI::currentPage() const {
  const ScrollSnapRect* s = scrollSnapRect.get();
  return s ? s->_currentPage() : 0;
}

void MainMenuUI::OnButtonPressed(const std::string& button) {
  // The way into the arena goes quiet at once: the music stops under the fade, no click.
  if (button == "PetArena") {
    OnClick_PetArena();
    return;
  }
  SoundController::ButtonClick();
  World& w = world();
  // A new player hears the story first; its end starts the run that was asked for.
  if (PlayButtons::isPlayButton(button) && AnimationVideo::isDue() &&
      AnimationVideo::Open(w, button))
    return;
  if (PlayButtons::Press(w, button, &gameObject())) return;
  if (button == "Settings") {
    SettingsUI::ShowUI(w);
  } else if (button == "Info") {
    InfoUI::ShowUI(w);
  } else if (button == "Buy") {
    StoreUI::ShowUI(w);
  } else if (button == "Feedback") {
    Platform* p = w.service<Platform>();
    if (!p || !p->openUrl(feedbackUrl)) log::warn("the contact page could not be opened");
  } else if (button == "LeaderBoard") {
    Global::ShowLeaderBoard();
  } else if (button == "NativeShare") {
    IntentShareScript::Share();
  } else if (button == "WatchAd") {
    AdManager::showRewardVideoAds(AdManager::kWatchAdTag);
  } else if (button == "DailyReward") {
    DailyPanelUI::ShowUI(w);
  } else if (button == "Trivia") {
    SoundController::StopSource("Music");
    BibleTrivialUI::ShowUI(w, true);
  } else if (button == "ShipBuy") {
    OnClick_ShipBuyBtn();
  } else if (button == "NotificationOk") {
    OnNotificationClosed();
  }
}

void MainMenuUI::OnClick_PetArena() {
  Fader::FadeToScene(world(), std::string(scenes::petShop), &gameObject(),
                     [] { SoundController::StopSource("Music"); });
}

void MainMenuUI::setUpPanelScreen() {
  PrefStore* s = Global::store();
  if (s) {
    bool changed = false;
    for (int i = 0; i < kFreeShips; ++i) {
      const std::string key = keys::shipUnlocked(i);
      if (StoredKeys::getInt(*s, key) != 1) {
        s->setInt(key, 1);
        changed = true;
      }
    }
    if (changed) s->save();
  }
  if (!scrollSnapRect) {
    log::info("scrollSnapRect is Null");
    return;
  }
  const int p = currentPage();
  GameObject* btn = shipBtn.get();
  const bool unlocked = Global::storedInt(keys::shipUnlocked(p)) == 1;
  if (unlocked && Global::storedInt(keys::shipSelected) == p) {
    setActive(btn, false);
    return;
  }
  // An unlocked boat offers "Select"; a locked one its price with the coin beside it.
  setActive(btn, true);
  setActive(childOf(btn, 0), unlocked);
  setActive(childOf(btn, 1), !unlocked);
  setActive(childOf(btn, 2), !unlocked);
  if (GameObject* c = childOf(btn, unlocked ? 0 : 1))
    if (Text* t = c->getComponent<Text>()) t->setKey(unlocked ? "menu.select" : "menu.shipPrice");
}

void MainMenuUI::OnClick_ShipBuyBtn() {
  PrefStore* s = Global::store();
  if (!s) return;
  const int p = currentPage();
  const std::string key = keys::shipUnlocked(p);
  if (StoredKeys::getInt(*s, key) == 1) {
    s->setInt(keys::shipSelected, p);
    s->save();
  } else if (Global::coins >= kShipPrice) {
    // The boat and the balance reach the file in one save: a kill between them can neither
    // lose the coins nor hand out the boat unpaid.
    s->setInt(key, 1);
    s->setInt(keys::shipSelected, p);
    Global::coins -= kShipPrice;
    Global::Save();
    showPurchaseStatus(true);
  } else {
    showPurchaseStatus(false);
  }
  setUpPanelScreen();
}

void MainMenuUI::showPurchaseStatus(bool status) {
  GameObject* panel = notificationPanel.get();
  if (!panel) return;
  panel->setActive(true);
  setStatusText(status ? "menu.purchaseSuccessful" : "menu.notEnoughCoins");
}

void MainMenuUI::setStatusText(const std::string& key) {
  GameObject* holder = childOf(childOf(notificationPanel.get(), 0), 0);
  if (Text* t = holder ? holder->getComponent<Text>() : nullptr) t->setKey(key);
}

void MainMenuUI::OnNotificationClosed() {
  setActive(notificationPanel.get(), false);
}

}  // namespace tw
