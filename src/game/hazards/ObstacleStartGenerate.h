#pragma once
// A level component of the per-level track generators.
#include "engine/core/Component.h"

namespace tw {

class ObstacleStartGenerate : public Behaviour<ObstacleStartGenerate> {
 public:
  void awake() override;
};

}  // namespace tw
