#pragma once
// The run's one channel to the screen: logic writes these shared fields and the HUD screen
// copies whatever changed into its controls. Until the screen exists they are plain values,
// which the headless dump reads as well.
#include "engine/core/Component.h"

namespace tw {

class HudUI : public Behaviour<HudUI> {
 public:
  static Ref<HudUI> instance;  // absent outside a run

  static float health;  // 0..1 of maxHealth
  static float maxHealth;
  static int score;
  static int coins;
  static int distance;  // metres
  static int weaponCount;
  static int powerCount;
  static int powerSliderValue;  // power meter, 0..49
  static int spPowerCount;
  static float selectedPowerBarValue;  // fraction left of the power-up taken last
  static int torchCount;
  static int currentDamage;
  static float needleSpeed;
  static bool left;
  static bool right;

  // Icon of the power-up taken last: 0 shield, 1 magnet, 2 multiplier. Nothing happens while
  // no HUD is on screen.
  static void SetSelectedPower(int index);
  // The icon the live HUD shows, -1 before any power-up.
  int selectedPower = -1;

  void awake() override;
  void onDestroy() override;
};

}  // namespace tw
