#pragma once
// Lays the river's bends ahead of the boat: a small ring of bend pieces, each moved on to a
// fresh stretch once the boat has left it behind, each turning to a side drawn as it is laid.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class turnHandler;
class TurnTrigger;

class BendPlacer : public Behaviour<BendPlacer> {
 public:
  struct Bend {
    Ref<turnHandler> turn;         // the turn object: its trigger and rock ride on it
    Ref<TurnTrigger> trigger;      // at the bend
    Ref<TurnTrigger> arrow;        // the warning ahead of it
    Ref<GameObject> rock;          // in the outer lane, one for each side's bend
    Ref<GameObject> headlandLeft;  // the spur of the outer bank
    Ref<GameObject> headlandRight;
  };

  Ref<GameObject> target;   // the boat (template)
  std::vector<Bend> bends;  // template
  float ahead = 700;        // how far ahead of the boat a bend is laid (template)
  float spacing = 1400;     // between bends along the track (template)
  float rockLateral = 6;    // the outer lane's x (template)

  void update() override;

  float nextZ() const { return nextZ_; }

 private:
  void lay(Bend& bend, float z, int side);
  bool riverHasEnded();
  float nextZ_ = -1;
  size_t next_ = 0;
};

}  // namespace tw
