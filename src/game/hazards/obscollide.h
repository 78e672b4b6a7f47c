#pragma once
// A blocking volume: while a barrel or rock touches it the boat controller stands still, and
// it comes back a second after the last touch.
#include "engine/core/Component.h"

namespace tw {

class ShipMovement;

class obscollide : public Behaviour<obscollide> {
 public:
  static constexpr float kHoldSeconds = 1;

  Ref<ShipMovement> ship;  // template
  Ref<GameObject> boat;    // template, unused

  void onTriggerStay(Collider& other) override;
  void onDisable() override;
  bool isRunning() const { return running; }

 private:
  Task Back();
  void release();
  bool running = false;
  // The newest hold: each touch replaces it, so only the last touch's second frees the boat.
  SequenceId back_ = 0;
};

}  // namespace tw
