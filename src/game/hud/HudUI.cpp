/*
 * Keeps the on-screen controls in step with the run's shared static fields. On start, Init loads
 * the stored use counts and the weapon's icon and damage; update then runs the refresh steps,
 * which mostly compare a field with the underscore-named copy of what is shown and touch the
 * control only on a difference. A changed use count is also saved at that point, so code that
 * spends a use need only lower the shared field. Buttons test the shown counts, then start an
 * attack, the torch, the pause or the store.
 */
#include "game/hud/HudUI.h"

#include <fmt/format.h>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "game/audio/SoundController.h"
#include "game/combat/Attack.h"
#include "game/combat/CorvalenPower.h"
#include "game/hud/PauseUI.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"
#include "game/store/StoreUI.h"

namespace tw {

// Set by the reset below, which also runs once at start-up.
Ref<HudUI> HudUI::instance;
float HudUI::health;
float HudUI::maxHealth;
int HudUI::score;
int HudUI::coins;
int HudUI::distance;
int HudUI::weaponCount;
int HudUI::powerCount;
int HudUI::powerSliderValue;
int HudUI::spPowerCount;
float HudUI::selectedPowerBarValue;
int HudUI::torchCount;
int HudUI::currentDamage;
float HudUI::needleSpeed;
bool HudUI::left;
bool HudUI::right;

namespace {
void resetHud() {
  HudUI::instance.reset();
  HudUI::health = 1;
  HudUI::maxHealth = 100;
  HudUI::score = HudUI::coins = HudUI::distance = 0;
  HudUI::weaponCount = HudUI::powerCount = HudUI::powerSliderValue = HudUI::spPowerCount = 0;
  HudUI::selectedPowerBarValue = 0;
  HudUI::torchCount = HudUI::currentDamage = 0;
  HudUI::needleSpeed = 0;
  HudUI::left = HudUI::right = false;
}
// The comma operator runs the reset first and then registers it. This must stay below the
// definitions above: initialisers in one file run in order, and the reset uses instance.
const bool registered = (resetHud(), registerStaticReset(resetHud));

// Above this a counter shows as "no limit".
constexpr int kManyUses = 99;
constexpr int kMetresShownAsKm = 1000;
constexpr int kMoreCoinsEvery = 100;
// The turn arrows slide 100 units a second and jump back by 100 at the end of their run.
constexpr float kArrowHalfSpeed = 50;
constexpr float kArrowJump = 100;
constexpr float kLeftArrowEnd = 300;
constexpr float kRightArrowEnd = 350;

void setText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->setText(value);
}

void setActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get(); o && o->activeSelf() != active) o->setActive(active);
}

// A counter that changed is shown and written back to the store, so the uses left outlast
// the run whatever ends it.
void refreshCount(int value, int& shown, const Ref<Text>& text, std::string_view key,
                  bool showMany) {
  // The shown copies start at -1, so the first refresh saves as well. Init must have loaded the
  // counts by then, or values left from the reset would overwrite the stored ones.
  if (value == shown) return;
  setText(text, showMany ? HudUI::usesLabel(value) : std::to_string(value));
  shown = value;
  if (PrefStore* s = Global::store()) s->setInt(key, value);
}

float arrowX(GameObject& arrow) {
  const RectTransform* rt = arrow.getComponent<RectTransform>();
  return rt ? rt->anchoredPosition.x : 0.0f;
}

void setArrowX(GameObject& arrow, float x) {
  if (RectTransform* rt = arrow.getComponent<RectTransform>()) rt->anchoredPosition.x = x;
}

}  // namespace

const HandlerTable* HudUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<HudUI>({
      {"OnButtonPressed", &HudUI::OnButtonPressed},
      {"OnBackPressed", &HudUI::OnBackPressed},
  });
  return &table;
}

std::string HudUI::distanceLabel(int metres) {
  // The test is strict: 1000 still reads in metres, while 1001 is passed on as 1.001 kilometres.
  if (metres > kMetresShownAsKm)
    return Texts::format("hud.distanceKilometres", {fmt::format("{}", metres / 1000.0)});
  return Texts::format("hud.distanceMetres", {std::to_string(metres)});
}

std::string HudUI::usesLabel(int uses) {
  return uses > kManyUses ? Texts::get("hud.manyUses", "\u221e") : std::to_string(uses);
}

std::string HudUI::healthLabel(float fraction) {
  // nearbyint rounds halves to the even neighbour: 12.5 % shows as 12 %.
  const long percent = std::lrint(std::nearbyint(static_cast<double>(fraction) * 100.0));
  return Texts::format("hud.healthPercent", {std::to_string(percent)});
}

void HudUI::SetSelectedPower(int index) {
  HudUI* hud = instance.get();
  if (!hud) return;
  if (index < 0 || index >= static_cast<int>(hud->powerIcons.size())) {
    log::warn("no power-up icon {}", index);
    return;
  }
  hud->selectedPower = index;
  if (Image* icon = hud->selectedPowerIcon.get())
    icon->sprite = hud->powerIcons[static_cast<size_t>(index)];
}

void HudUI::awake() {
  (void)registered;
  instance = Ref<HudUI>(this);
  // A new run opens on a whole bar. The last run's wreck left 0 here, and the lane units read
  // the bar as the first stretch is laid, which may come before the boat's own start fills it.
  health = 1;
}

void HudUI::start() {
  animalCapturedCount = 0;
  ShipMovement::isPlay = true;
  instance = Ref<HudUI>(this);
  SoundController::PlaySound("River");
  // The panel is looked up under the HUD's parent. If none is found the field keeps its template
  // value, and when that is empty PauseRun opens a screen of its own.
  if (Transform* parent = transform().parent())
    if (Transform* panel = parent->find("PausePanel"))
      pausePanel = Ref<GameObject>(&panel->gameObject());
  Init();
}

void HudUI::Init() {
  // One index picks both the icon and the damage row, so the damage table must cover each weapon
  // that has an icon.
  const int w = Global::clampLevel(Global::currentWeapon(), static_cast<int>(weaponIcons.size()));
  const int l = Global::storedInt(keys::currentWeaponLevel);
  if (Image* img = weaponImage.get()) img->sprite = weaponIcons[static_cast<size_t>(w)];
  // The keys must pair with the same fields as in refreshCounters, which writes these counts back;
  // a mismatch would save one count over another.
  weaponCount = Global::storedInt(keys::weapons);
  powerCount = Global::storedInt(keys::store(3, 1));
  spPowerCount = Global::storedInt(keys::store(3, 0));
  torchCount = Global::storedInt(keys::store(3, 2));
  currentDamage = Global::entry(Global::weapondamages[static_cast<size_t>(w)], l);
  selectedPowerBarValue = 0;
}

void HudUI::update() {
  const float dt = world().time().deltaTime;
  showPowerGroups();
  showDoveSceneElements();
  moveTurnArrows(dt);
  refreshHealth();
  refreshRunValues();
  refreshCounters();
  refreshPowerBar();
  turnNeedle(dt);
}

void HudUI::showPowerGroups() {
  // Uses bought in the store must be usable: each group shows during a live run while it has
  // uses left, except in the dove scene, which hides the run's own controls.
  const bool shown = ShipMovement::isPlay && world().activeScene() != scenes::bonus;
  setActive(powerBg, shown && powerCount > 0);
  setActive(spPowerBg, shown && spPowerCount > 0);
}

void HudUI::showDoveSceneElements() {
  const bool dove = world().activeScene() == scenes::bonus;
  for (const Ref<GameObject>& o : HideUIElements) setActive(o, !dove);
}

void HudUI::moveTurnArrows(float dt) {
  if (GameObject* a = LeftArrow.get()) {
    a->setActive(left);
    if (left) {
      // Half the step comes before the end test and half after. With dt 0.02, an x of 300.5 moves
      // to 299.5, falls below 300, jumps to 399.5 and is stored as 398.5. The right arrow mirrors
      // this at 350.
      float x = arrowX(*a) - kArrowHalfSpeed * dt;
      if (x < kLeftArrowEnd) x += kArrowJump;
      setArrowX(*a, x - kArrowHalfSpeed * dt);
    }
  }
  if (GameObject* a = RightArrow.get()) {
    a->setActive(right);
    if (right) {
      float x = arrowX(*a) + kArrowHalfSpeed * dt;
      if (x > kRightArrowEnd) x -= kArrowJump;
      setArrowX(*a, x + kArrowHalfSpeed * dt);
    }
  }
}

void HudUI::refreshHealth() {
  if (health == _health) return;
  // The shared field itself is raised to zero, not just the bar, so after a hit that leaves -0.1
  // other readers see 0 too.
  if (health < 0) health = 0;
  if (Slider* s = healthSlider.get()) s->setValue(health);
  _health = health;
  setText(healthText, healthLabel(health));
}

void HudUI::refreshRunValues() {
  if (powerSliderValue != _powerSlider) {
    if (Slider* s = powerSlider.get()) s->setValue(static_cast<float>(powerSliderValue));
    _powerSlider = powerSliderValue;
  }
  if (score != _score) {
    setText(scoreText, std::to_string(score));
    _score = score;
  }
  if (coins != _coins) {
    setText(coinsText, std::to_string(coins));
    _coins = coins;
    // Inside the change test the sound plays once when the total lands on a multiple such as 200,
    // not on each frame it stays there. The test for more than zero keeps the first fill silent,
    // as 0 % 100 is also 0.
    if (coins > 0 && coins % kMoreCoinsEvery == 0) SoundController::PlaySpecialSound("MoreCoins");
  }
  if (distance != _distance) {
    setText(distanceText, distanceLabel(distance));
    _distance = distance;
  }
}

void HudUI::refreshCounters() {
  // The weapon count is written out in full; the other three switch to the usesLabel form above
  // 99.
  refreshCount(weaponCount, _weaponCount, weaponCountText, keys::weapons, false);
  refreshCount(powerCount, _powerCount, powerCountText, keys::store(3, 1), true);
  refreshCount(spPowerCount, _spPowerCount, spPowerCountText, keys::store(3, 0), true);
  refreshCount(torchCount, _torchCount, torchCountText, keys::store(3, 2), true);
}

void HudUI::refreshPowerBar() {
  // Both values start at 0, so the group keeps its template state until the bar first moves; a
  // return to 0 hides it.
  if (selectedPowerBarValue == _selectedPowerBarValue) return;
  if (Image* bar = selectedPowerBar.get()) bar->fillAmount = selectedPowerBarValue;
  _selectedPowerBarValue = selectedPowerBarValue;
  setActive(selectedPowerBg, selectedPowerBarValue > 0);
}

void HudUI::turnNeedle(float dt) {
  GameObject* n = needle.get();
  if (!n) return;
  const glm::quat target = Transform::fromEuler({0, 0, -(needleAngle * needleSpeed)});
  Transform& t = n->transform();
  // Each frame closes a fraction dt of the angle still left: at needleSpeed 2 the target is -40
  // degrees, and from rest a dt of 0.02 turns the needle 0.8 degrees. The clamp stops a frame
  // longer than a second from overshooting.
  t.setLocalRotation(glm::slerp(t.localRotation(), target, std::clamp(dt, 0.0f, 1.0f)));
}

void HudUI::OnButtonPressed(const std::string& sender) {
  SoundController::ButtonClick();
  if (sender == "Pause") {
    PauseUI::PauseRun(world(), pausePanel.get());
  } else if (sender == "Weapon") {
    // The shown count is tested, not the shared one. It is -1 until the first refresh, so a press
    // before then does nothing.
    if (_weaponCount > 0) Attack::AttackWeapon();
  } else if (sender == "Power") {
    if (_powerCount > 0) CorvalenPower::AttackPower();
  } else if (sender == "Torch") {
    useTorch();
  } else if (sender == "Buy") {
    openStore();
  }
  // "SpPower" only clicks here: the dolphin button has its own handler.
}

void HudUI::countAnimal() {
  animalCapturedCount += 1;
  setText(animalText, std::to_string(animalCapturedCount));
}

void HudUI::openStore() {
  // The run waits while the player shops and goes on as it was (the start panel's crawl too).
  World& w = world();
  const float before = w.time().timeScale;
  w.time().timeScale = 0;
  SoundController::StopGameSounds();
  // The callback runs after this method has returned, so the old pace is captured by value; the
  // world is captured by reference and must outlive the store.
  if (StoreUI* store = StoreUI::ShowUI(w))
    store->OnStoreClosed = [&w, before] {
      w.time().timeScale = before;
      SoundController::PlayGameSounds();
    };
}

void HudUI::useTorch() {
  if (_torchCount <= 0) return;
  // Only the shared count drops here; the next refreshCounters shows it, saves it and brings
  // _torchCount into line.
  torchCount -= 1;
  setActive(torchBg, false);
  if (ShipMovement* ship = ShipMovement::instance.get()) ship->EnableNightLights();
}

void HudUI::OnBackPressed() {
  world().destroy(gameObject());
}

void HudUI::onDestroy() {
  // Another HUD may have claimed instance in its awake before this one is torn down; clearing it
  // unconditionally would cut off the newer one.
  if (instance.get() == this) instance.reset();
}

}  // namespace tw
