#include "game/hud/HudUI.h"

#include "engine/core/StaticRegistry.h"

namespace tw {

Ref<HudUI> HudUI::instance;
float HudUI::health = 1;
float HudUI::maxHealth = 100;
int HudUI::score = 0;
int HudUI::coins = 0;
int HudUI::distance = 0;
int HudUI::weaponCount = 0;
int HudUI::powerCount = 0;
int HudUI::powerSliderValue = 0;
int HudUI::spPowerCount = 0;
float HudUI::selectedPowerBarValue = 0;
int HudUI::torchCount = 0;
int HudUI::currentDamage = 0;
float HudUI::needleSpeed = 0;
bool HudUI::left = false;
bool HudUI::right = false;

namespace {
const bool registered = registerStaticReset([] {
  HudUI::instance.reset();
  HudUI::health = 1;
  HudUI::maxHealth = 100;
  HudUI::score = HudUI::coins = HudUI::distance = 0;
  HudUI::weaponCount = HudUI::powerCount = HudUI::powerSliderValue = HudUI::spPowerCount = 0;
  HudUI::selectedPowerBarValue = 0;
  HudUI::torchCount = HudUI::currentDamage = 0;
  HudUI::needleSpeed = 0;
  HudUI::left = HudUI::right = false;
});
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
