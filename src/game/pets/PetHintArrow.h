#pragma once
// A hint's arrow bobs along the way it points, so the eye finds it at once.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tw {

class PetHintArrow : public Behaviour<PetHintArrow> {
 public:
  glm::vec2 direction{0, -1};  // template: where the arrow points, in canvas units
  float amplitude = 18;        // template, canvas units
  float period = 0.9f;         // template, seconds

  void onEnable() override;
  void update() override;

 private:
  glm::vec2 base_{0};
  bool hasBase_ = false;
  double since_ = 0;
};

}  // namespace tw
