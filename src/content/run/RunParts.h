#pragma once
// Building blocks shared by the run scene and its templates.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tw::content {

inline BoxCollider& addTriggerBox(GameObject& o, glm::vec3 size, glm::vec3 center = {0, 0, 0}) {
  auto& box = o.addComponent<BoxCollider>();
  box.size = size;
  box.center = center;
  box.isTrigger = true;
  return box;
}

// Trigger events need a body on one side; a kinematic one is moved by the game alone.
inline void addKinematicBody(GameObject& o) {
  auto& body = o.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
}

}  // namespace tw::content
