#pragma once
// Switches off the DestroyOtherObs of its own object shortly after it is made.
#include "engine/core/Component.h"

namespace tw {

class DestroyFalse : public Behaviour<DestroyFalse> {
 public:
  static constexpr float kClearingSeconds = 0.1f;
  void awake() override;

 private:
  Task StopClearing();
};

}  // namespace tw
