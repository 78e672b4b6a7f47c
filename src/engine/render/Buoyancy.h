#pragma once
// Keeps its object floating on the water: each frame its height moves toward the wave height
// under it (plus `offset`), firmly enough to ride the swell, softly enough to land gently after
// a jump. Switch it off (setEnabled(false)) while the object jumps, sinks or is thrown, and on
// again when it is back on the water. It uses `water`, or the scene's first water surface.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tw {

class WaterSurface;

class Buoyancy final : public Behaviour<Buoyancy> {
 public:
  float offset = 0;      // height of the object's origin above the surface
  float stiffness = 12;  // per second: how quickly it follows the surface
  Ref<WaterSurface> water;

  void update() override;
};

}  // namespace tw
