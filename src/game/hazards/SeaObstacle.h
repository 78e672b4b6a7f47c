#pragma once
// The level component of the timed sea placement.
#include "engine/core/Component.h"

namespace tw {

class SeaObstacle : public Behaviour<SeaObstacle> {
 public:
  void awake() override;
};

}  // namespace tw
