#pragma once
// A level component of the per-level track generators.
#include "engine/core/Component.h"

namespace tw {

class ObstaclesGenerateScript : public Behaviour<ObstaclesGenerateScript> {
 public:
  void awake() override;
};

}  // namespace tw
