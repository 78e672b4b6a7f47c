#pragma once
// The dolphin: released by the special-power button, it swims ahead of the boat for 9 s and
// destroys whatever it touches, whirlpools aside. The component sits on an object that stays
// active, so a release request is taken while the dolphin itself is hidden; the dolphin's
// own trigger volume reports its contacts here through the body this object carries.
#include "engine/core/Component.h"

namespace tw {

class Dolphin : public Behaviour<Dolphin> {
 public:
  static constexpr int kSwimCalls = 10;  // "DecreaseTime" at 0, 1, ... 9 s
  static constexpr float kAhead = 40;
  static constexpr float kSwimHeight = 0.1f;
  static constexpr float kSpeedUpEvery = 20;
  static constexpr float kSpeedUpStep = 0.05f;

  int time = 0;             // seconds of swim left
  Ref<GameObject> dolphin;  // template
  Ref<GameObject> Boat;     // template
  float gameFactor = 1.2f;  // the dolphin's speed multiplier
  float speedFactor = 0;    // timer of the next rise of gameFactor
  float speed1 = 0;         // the boat's base speed, handed over every frame
  static bool dolphactive;  // the dolphin may be released
  static bool attack;       // a release was requested

  static void AttackDolphin();
  void OnClick();
  void DecreaseTime();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
