#pragma once
// A volume that counts the coins passing through it into the boat's extra coin count.
#include "engine/core/Component.h"

namespace tw {

class PowerupandCoins;

class CoinCollection : public Behaviour<CoinCollection> {
 public:
  int scoreCoin = 0;
  Ref<PowerupandCoins> power;  // template: the boat's

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
