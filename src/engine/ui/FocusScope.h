#pragma once
// Where the keyboard and pad focus may go on one screen. The focus lives in the top-most scope
// that has a control to offer (a pop-up's over the screen beneath it); controls under no scope
// share one scope of their own. The order names the screen's controls as a player reads them:
// the first that can take the focus gets it when the screen comes up, the rest follow in the
// order given, and controls the order leaves out come after, top to bottom and left to right.
// A scope that is not navigable keeps the focus out of its controls entirely (the run's HUD,
// which the action keys and the pad's buttons work directly).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class FocusScope : public Behaviour<FocusScope> {
 public:
  std::vector<std::string> order;  // object names of controls below this scope
  bool navigable = true;
};

}  // namespace tw
