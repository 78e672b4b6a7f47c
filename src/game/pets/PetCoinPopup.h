#pragma once
// "+N" rising from an animal that has just paid, on the interface over the meadow: it follows
// the point it rose from as the camera sees it, floats up and fades, then removes itself.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class PetCoinPopup : public Behaviour<PetCoinPopup> {
 public:
  static constexpr float kSeconds = 1.2f;
  static constexpr float kRise = 160;  // canvas units over its life

  glm::vec3 from{0};  // the world point it rises from

  void update() override;

 private:
  float age_ = 0;
};

}  // namespace tw
