#include "game/session/Global.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Texts.h"
#include "game/hud/HudUI.h"
#include "game/hud/PauseUI.h"
#include "game/menus/Fader.h"
#include "game/menus/PopUpUI.h"
#include "game/services/ServiceSettings.h"
#include "game/session/StoredKeys.h"

namespace tw {

Ref<Global> Global::instance;
float Global::soundValue = 1;
float Global::musicValue = 1;
int Global::coins = 2500;
Global::GameModes Global::gameMode = Global::GameModes::Novice;
std::array<std::array<int, 5>, 3> Global::weapondamages;
std::array<float, 5> Global::strengthLevels;
std::array<int, 5> Global::healthPowers;
std::array<int, 5> Global::magnetPowers;
std::array<int, 5> Global::multiplierPowers;
std::array<int, 5> Global::shieldPowers;
std::string Global::leaderboardID;

namespace {

// The games-service leaderboard this build reports to; an account setting, kept here as the
// single place that names it.

// The largest balance a store may bring into a launch: far beyond anything play can reach,
// and far enough below INT_MAX that every credit still fits.
constexpr int kMaxStoredCoins = 1'000'000'000;

void resetGlobal() {
  Global::instance.reset();
  Global::soundValue = 1;
  Global::musicValue = 1;
  Global::coins = 2500;
  Global::gameMode = Global::GameModes::Novice;
  Global::weapondamages = {{{10, 20, 30, 40, 50}, {50, 60, 70, 80, 90}, {100, 150, 200, 300, 500}}};
  Global::strengthLevels = {100, 200, 400, 700, 1000};
  Global::healthPowers = {5, 50, 100, 300, 500};
  // Three tables with the same values: each power-up can be tuned on its own later.
  Global::magnetPowers = {2, 5, 10, 12, 15};
  Global::multiplierPowers = {2, 5, 10, 12, 15};
  Global::shieldPowers = {2, 5, 10, 12, 15};
  Global::leaderboardID = settings::leaderboardID;
}

const bool registered = (resetGlobal(), registerStaticReset(resetGlobal));

}  // namespace

PrefStore* Global::store() {
  Global* g = instance.get();
  return g ? g->world().service<PrefStore>() : nullptr;
}

void Global::Save() {
  PrefStore* s = store();
  if (!s) {
    log::warn("Save called without a session; {} coins not stored", coins);
    return;
  }
  // A credit at the very top of the range stops there, as the next launch would bring any
  // higher stored balance back into range: the player never sees coins vanish on a relaunch.
  coins = std::min(coins, kMaxStoredCoins);
  s->setInt(keys::coins, coins);
  s->save();
}

int Global::storedInt(std::string_view key) {
  if (const PrefStore* s = store()) return StoredKeys::getInt(*s, key);
  const StoredKey* entry = StoredKeys::find(key);
  return entry ? entry->intDefault : 0;
}

int Global::magnetLevel() {
  return storedInt(keys::store(1, 0));
}
int Global::shieldLevel() {
  return storedInt(keys::store(1, 1));
}
int Global::medicalKitLevel() {
  return storedInt(keys::store(1, 2));
}
int Global::multiplierLevel() {
  return storedInt(keys::store(1, 3));
}
int Global::ammoLevel() {
  return storedInt(keys::store(1, 4));
}
int Global::boatLevel() {
  return storedInt(keys::store(2, 0));
}
int Global::currentWeapon() {
  return storedInt(keys::currentWeapon);
}

float Global::storedVolume(const PrefStore& store, std::string_view key) {
  const float v = StoredKeys::getFloat(store, key);
  // A NaN passes through std::clamp; it reads as the default instead.
  if (std::isnan(v)) {
    log::warn("stored {} is not a number; using the default", key);
    return StoredKeys::find(key)->realDefault;
  }
  return std::clamp(v, 0.0f, 1.0f);
}

int Global::clampLevel(int level, int count) {
  const int clamped = std::clamp(level, 0, count - 1);
  if (clamped != level) log::warn("stored level {} is out of range; using {}", level, clamped);
  return clamped;
}

void Global::awake() {
  (void)registered;
  // The screen stays on for the whole launch: a run is played without touching it for long.
  if (Platform* p = world().service<Platform>()) p->setScreenSleep(ScreenSleep::Never);
  if (PrefStore* s = world().service<PrefStore>()) {
    Texts::setLanguage(StoredKeys::getString(*s, keys::language));
    musicValue = storedVolume(*s, keys::musicValue);
    soundValue = storedVolume(*s, keys::soundValue);
    coins = StoredKeys::getInt(*s, keys::coins);
    // A balance below zero or near the top of an int cannot come from play (a run collects
    // hundreds); a damaged or hand-edited store is brought into range, so that no credit can
    // overflow, and says so. The store is set right at once so the two never disagree.
    if (const int sane = std::clamp(coins, 0, kMaxStoredCoins); sane != coins) {
      log::warn("stored coins {} are out of range; using {}", coins, sane);
      coins = sane;
      s->setInt(keys::coins, coins);
      s->save();
    }
  }
  instance = Ref<Global>(this);
  world().dontDestroyOnLoad(gameObject());
  Init();
}

void Global::RegisterForBack(GameObject& screen) {
  const Ref<GameObject> ref(&screen);
  if (std::find(backObjects.begin(), backObjects.end(), ref) == backObjects.end())
    backObjects.push_back(ref);
}

void Global::RemoveFromBack(GameObject& screen) {
  std::erase(backObjects, Ref<GameObject>(&screen));
}

void Global::update() {
  const Input* input = Input::find(world());
  if (!input) return;
  if (input->backPressed())
    onBackKey();
  else if (input->focusLost())
    onFocusLost();
}

void Global::onFocusLost() {
  // The app went to the background: a live run must not sail on unseen. Anything else on
  // screen (a registered screen, a fade, a pause already open) waits as it is.
  std::erase_if(backObjects, [](const Ref<GameObject>& r) { return !r; });
  if (!backObjects.empty() || Fader::live() || world().time().timeScale == 0) return;
  if (HudUI* hud = HudUI::instance.get()) pauseRun(*hud);
}

void Global::pauseRun(HudUI& hud) {
  // The session outlives every run scene: the panel is the run's own unless one was set here.
  GameObject* panel = pausePanel ? pausePanel.get() : hud.pausePanel.get();
  PauseUI::PauseRun(world(), panel);
}

void Global::onBackKey() {
  // A destroyed screen always removes itself, but a stale entry must never swallow the key.
  std::erase_if(backObjects, [](const Ref<GameObject>& r) { return !r; });
  if (!backObjects.empty()) {
    backObjects.back()->sendMessage("OnBackPressed");
    return;
  }
  // While a fade covers the screen nothing under it can be reached: a pause now would freeze
  // the fade (it runs on game time) over a pause panel no touch could get to.
  if (Fader::live()) return;
  if (HudUI* hud = HudUI::instance.get()) {
    pauseRun(*hud);
    return;
  }
  World& w = world();
  if (PopUpUI* p = PopUpUI::ShowUI(w))
    p->SetData(Texts::get("popup.exitQuestion"), [&w] { w.requestQuit(); });
}

}  // namespace tw
