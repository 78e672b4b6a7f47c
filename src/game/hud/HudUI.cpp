#include "game/hud/HudUI.h"

#include "engine/core/StaticRegistry.h"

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
const bool registered = (resetHud(), registerStaticReset(resetHud));
}  // namespace

void HudUI::SetSelectedPower(int index) {
  if (HudUI* hud = instance.get()) hud->selectedPower = index;
}

void HudUI::awake() {
  (void)registered;
  instance = Ref<HudUI>(this);
}

void HudUI::onDestroy() {
  if (instance.get() == this) instance.reset();
}

}  // namespace tw
