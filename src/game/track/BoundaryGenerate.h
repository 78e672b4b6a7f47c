#pragma once
// Lays the sea's side boundaries from the river's end on: a ring of boundary pieces, the one
// left furthest behind moved to the front whenever a "Boundary" marker leaves the boat.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class BoundaryGenerate : public Behaviour<BoundaryGenerate> {
 public:
  static constexpr float kSpacing = 140;  // between pieces when they are first laid
  static constexpr float kStepOn = 145;   // from a piece's exit to the next piece
  static constexpr float kPieceX = -7;    // the pieces' origin stands off the centre line

  std::vector<Ref<GameObject>> water;  // template: the ring of boundary pieces
  int counter = 2;
  std::vector<Ref<GameObject>> exit;  // template: each piece's exit, in the order of `water`
  Ref<GameObject> end;                // template: where the boundaries begin

  void start() override;
  void onTriggerExit(Collider& other) override;

 private:
  // The boat's volume goes off for a jump and comes back inside a marker, so one marker can
  // leave it twice; it counts once.
  Ref<GameObject> lastMarker_;
};

}  // namespace tw
