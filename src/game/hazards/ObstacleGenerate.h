#pragma once
// A level component of the per-level track generators.
#include "engine/core/Component.h"

namespace tw {

class ObstacleGenerate : public Behaviour<ObstacleGenerate> {
 public:
  void awake() override;
};

}  // namespace tw
