#pragma once
// Counts the cave stretch the boat is in towards the cave counter, so the fireball throwers
// stay silent under a roof. Raised on entering a cave stretch and lowered on leaving it (and on
// going away), so the count never drifts.
#include "engine/core/Component.h"

namespace tw {

class CaveStretch : public Behaviour<CaveStretch> {
 public:
  void update() override;
  void onDisable() override;

  bool inCave() const { return raised_; }

 private:
  bool raised_ = false;
};

}  // namespace tw
