#pragma once
// Lays the open sea past the river's end: a ring of sea pieces end to end ahead of the boat,
// the piece placed longest ago moved to the front whenever an "Exit" marker leaves the boat.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class Generator : public Behaviour<Generator> {
 public:
  static constexpr float kPieceLength = 468;

  std::vector<Ref<GameObject>> water;  // template: the ring of sea pieces
  int counter = 0;
  int lastCounter = 0;
  std::vector<Ref<GameObject>> exit;  // template: each piece's exit, in the order of `water`
  Ref<GameObject> Ship;               // template: the boat

  void onEnable() override;
  void start() override;
  void onTriggerExit(Collider& other) override;

 private:
  // The boat's volume goes off for a jump and comes back inside a marker, so one marker can
  // leave it twice; it counts once.
  Ref<GameObject> lastMarker_;
  bool ready() const;
};

}  // namespace tw
