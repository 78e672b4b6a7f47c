#pragma once
// Keeps an object at an offset from a target along the chosen axes: the follow camera, the
// chasing wave, the marker behind the boat and the clean-up volume ride along this way.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class FollowTarget : public Behaviour<FollowTarget> {
 public:
  Ref<GameObject> target;
  glm::vec3 offset{0};
  // 0: stay put on that axis, 1: follow exactly; between: follow part of the way (a camera
  // that only leans into lane changes).
  glm::vec3 follow{0, 0, 1};
  bool lookAtTarget = false;
  glm::vec3 lookOffset{0};  // looked-at point relative to the target

  void lateUpdate() override;
};

}  // namespace tw
