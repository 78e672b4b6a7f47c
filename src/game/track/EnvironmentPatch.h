#pragma once
// A reusable track piece; the next piece attaches at its exit.
#include "engine/core/Component.h"

namespace tw {

class EnvironmentPatch : public Behaviour<EnvironmentPatch> {
 public:
  Ref<GameObject> exit;  // template: the far end of the piece
};

}  // namespace tw
