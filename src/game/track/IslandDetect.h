#pragma once
// Sends an island that runs into this detector across to the other side of the track, so two
// islands never stand in one another; one that stands on the track itself is switched off.
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace tw {

class IslandDetect : public Behaviour<IslandDetect> {
 public:
  void onTriggerEnter(Collider& other) override;

 private:
  // Scenery draws of their own, like the placers': where an island stands is not play.
  Random draws_{0x1d7c};
};

}  // namespace tw
