#pragma once
// On pickups: a lane unit placed over this object removes it, so nothing stands inside a unit.
#include "engine/core/Component.h"

namespace tw {

class DestroyExtraUnit : public Behaviour<DestroyExtraUnit> {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
