#pragma once
// Holds back the hazards that act on their own timers until the run is under way: the track
// ahead is laid first, and nothing is thrown during the tutorial.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class StartWithRun : public Behaviour<StartWithRun> {
 public:
  std::vector<Ref<Component>> held;  // template: enabled once the track is running
  void update() override;
};

}  // namespace tw
