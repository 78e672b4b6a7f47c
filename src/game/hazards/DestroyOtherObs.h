#pragma once
// A volume that removes the obstacles and pickups entering it. With a DestroyFalse beside it,
// a freshly placed object clears what overlaps it and then stops clearing.
#include "engine/core/Component.h"

namespace tw {

class DestroyOtherObs : public Behaviour<DestroyOtherObs> {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
