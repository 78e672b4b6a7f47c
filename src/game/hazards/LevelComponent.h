#pragma once
// What every level component does as it is made: level scenes run at 30 frames a second, the
// same rate the pickups set for a run. The placement work of each comes with its own stretch.
#include "engine/core/Component.h"

namespace tw {

class LevelComponent {
 public:
  static constexpr int kLevelFrameRate = 30;
  static void setLevelFrameRate(World& world);
};

}  // namespace tw
