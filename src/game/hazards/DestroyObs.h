#pragma once
// A volume that removes the obstacles entering it (behind the boat, for passed obstacles).
#include "engine/core/Component.h"

namespace tw {

class DestroyObs : public Behaviour<DestroyObs> {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
