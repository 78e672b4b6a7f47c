#pragma once
// On coins: while the magnet runs, a coin near the boat flies to it.
#include "engine/core/Component.h"

namespace tw {

class PowerupandCoins;

class Magnet : public Behaviour<Magnet> {
 public:
  static constexpr float kReach = 40;  // coins this far away or more stay put

  Ref<GameObject> player;
  Ref<PowerupandCoins> mag;
  Ref<GameObject> back;

  void awake() override;
  void update() override;
};

}  // namespace tw
