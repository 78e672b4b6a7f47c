#pragma once
// Logs where its object starts, for lining up scene pieces.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class mObject : public Behaviour<mObject> {
 public:
  glm::vec3 temp{0};
  glm::quat Temp1{1, 0, 0, 0};
  void awake() override;
};

}  // namespace tw
