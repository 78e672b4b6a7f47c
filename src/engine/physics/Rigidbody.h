#pragma once
// A body the physics world moves: gravity, velocity, forces, torque and constraints.
// A kinematic body is moved by its components only, never by forces, yet still produces
// contact and trigger events.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

namespace RigidbodyConstraints {
enum : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
}

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  glm::vec3 velocity{0};
  glm::vec3 angularVelocity{0};  // radians per second, world space

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;
  glm::vec3 accumulatedForce_{0};   // per-step accelerations waiting to be applied
  glm::vec3 accumulatedTorque_{0};
};

// Applies its forces every fixed step while enabled.
class ConstantForce : public Behaviour<ConstantForce> {
 public:
  glm::vec3 force{0};
  glm::vec3 relativeForce{0};
  glm::vec3 torque{0};
  glm::vec3 relativeTorque{0};
  void fixedUpdate() override;
};

}  // namespace tw
