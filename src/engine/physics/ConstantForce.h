#pragma once
// Pushes the body on its object every fixed step while enabled, in Force mode: a bridge that
// is switched on to collapse, a tree that falls when the boat touches it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class ConstantForce : public Behaviour<ConstantForce> {
 public:
  glm::vec3 force{0};
  glm::vec3 relativeForce{0};  // in the body's own axes
  glm::vec3 torque{0};
  glm::vec3 relativeTorque{0};  // in the body's own axes
  void fixedUpdate() override;
};

}  // namespace tw
