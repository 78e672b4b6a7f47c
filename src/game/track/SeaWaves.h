#pragma once
// On the water: high waves while the boat is at sea, river waves otherwise.
#include "engine/core/Component.h"

namespace tw {

class SeaWaves : public Behaviour<SeaWaves> {
 public:
  static constexpr float kSeaAmplitude = 10;
  static constexpr float kRiverAmplitude = 2.5f;

  void update() override;
};

}  // namespace tw
