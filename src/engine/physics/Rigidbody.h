#pragma once
// A body the physics world moves: gravity, velocity, forces, torque and constraints.
// A kinematic body is moved by its components only, never by forces, yet still produces
// contact and trigger events.
//
// Each fixed step a dynamic body starts from its transform as the components left it (so a
// body under a moving parent, or one a component moved, goes on from there), then:
// velocity += (gravity + forces / mass) * dt, damped by drag; frozen axes lose their share;
// position += velocity * dt; likewise for the rotation. Forces added with Force or
// Acceleration act over the next step only; Impulse and VelocityChange change the velocity at
// once. Constraints are along the world axes. Rotation uses one inertia for every axis, from
// the body's own collider (a unit cube's without one): enough for tumbling debris.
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

// A body's template data, copied whole when its object is cloned (a copy flies on with the
// original's velocity, as a clone does in the engines players know).
struct RigidbodySettings {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  glm::vec3 velocity{0};
  glm::vec3 angularVelocity{0};  // radians per second, world space

  bool operator==(const RigidbodySettings&) const = default;
};

class Rigidbody : public Behaviour<Rigidbody>, public RigidbodySettings {
 public:
  Rigidbody() = default;
  // A copy starts with no forces waiting and outside the physics world's list.
  Rigidbody(const Rigidbody& o) : Behaviour(o), RigidbodySettings(o) {}

  // Ignored while kinematic, as players' engines do.
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  float safeMass() const;
  float inertia() const;
  void integrate(const glm::vec3& gravity, float dt);
  void integrateRotation(float dt);

  glm::vec3 accumulatedForce_{0};   // accelerations waiting for the next step
  glm::vec3 accumulatedTorque_{0};  // angular accelerations waiting for the next step
  int slot_ = -1;                   // index in the physics world's body list while registered
};

}  // namespace tw

// The component that pushes a body every step lives beside it.
#include "engine/physics/ConstantForce.h"
