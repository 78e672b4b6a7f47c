#pragma once
// The bonus bar over an animal's head: a track with a fill that grows from its left end. It is
// drawn in the scene (the arena has no world-space canvas), so the fill is a child object whose
// width follows fillAmount; it turns gold once full, so a ready pet can be told at a glance.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

class PetBar : public Behaviour<PetBar> {
 public:
  float fillAmount = 0;  // 0..1
  float width = 1;       // of the full fill, in the bar's own units
  Ref<GameObject> fill;  // template: a unit-wide mesh, centred, scaled along x
  glm::vec4 fillingColor{0.42f, 0.72f, 1, 1};
  glm::vec4 fullColor{0.961f, 0.761f, 0.259f, 1};

  void lateUpdate() override;
};

}  // namespace tw
