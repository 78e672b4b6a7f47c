#pragma once
// Starts a run's score at zero.
#include "engine/core/Component.h"

namespace tw {

class DisplayTime : public Behaviour<DisplayTime> {
 public:
  void awake() override;
};

}  // namespace tw
