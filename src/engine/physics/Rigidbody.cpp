/*
 * Turns forces, torques and velocities into motion of a body's transform, one fixed step at a
 * time. The add methods end in one helper that either queues an acceleration, already divided by
 * mass or inertia, or changes the velocity at once. The step then adds the queue, damps, freezes
 * constrained axes, moves the transform and empties the queue.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace tw {
namespace {

// A template with a zero or negative mass still gets a body that moves sensibly.
constexpr float kMinMass = 1e-3f;

// Force and Acceleration wait for the next step; Impulse and VelocityChange act now.
void apply(glm::vec3& pending, glm::vec3& now, const glm::vec3& amount, ForceMode mode,
           float resistance) {
  switch (mode) {
    case ForceMode::Force:
      pending += amount / resistance;
      break;
    case ForceMode::Acceleration:
      pending += amount;
      break;
    case ForceMode::Impulse:
      now += amount / resistance;
      break;
    case ForceMode::VelocityChange:
      now += amount;
      break;
  }
}

void damp(glm::vec3& v, float drag, float dt) {
  // Dividing keeps the factor between 0 and 1, so strong drag cannot reverse a body: drag 100 at
  // dt 0.02 gives 1/3, where 1 - drag * dt would give -1.
  if (drag > 0) v *= 1.0f / (1.0f + drag * dt);
}

// Needs the X, Y and Z flags on neighbouring bits: FreezePositionX is 2, and shifted by two it is
// 8, FreezePositionZ.
void freeze(glm::vec3& v, int constraints, int firstFlag) {
  for (int i = 0; i < 3; ++i)
    if (constraints & (firstFlag << i)) v[i] = 0;
}

}  // namespace

float Rigidbody::safeMass() const {
  return std::max(mass, kMinMass);
}

float Rigidbody::inertia() const {
  float perMass = 1.0f / 6.0f;  // a unit cube
  if (const Collider* c = getComponent<Collider>()) {
    const Shape s = c->worldShape();
    // The box case is the mean of a solid box's three axis inertias; half extents of 0.5 give 2/9
    // * 0.75 = 1/6, the default above.
    perMass = s.kind == ShapeKind::Sphere ? 0.4f * s.radius * s.radius
                                          : (2.0f / 9.0f) * glm::dot(s.half, s.half);
  }
  return safeMass() * std::max(perMass, 1e-6f);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  if (!isKinematic) apply(accumulatedForce_, velocity, force, mode, safeMass());
}

void Rigidbody::addRelativeForce(const glm::vec3& force, ForceMode mode) {
  addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (!isKinematic) apply(accumulatedTorque_, angularVelocity, torque, mode, inertia());
}

void Rigidbody::addRelativeTorque(const glm::vec3& torque, ForceMode mode) {
  addTorque(transform().rotation() * torque, mode);
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->add(*this);
}

void Rigidbody::onDisable() {
  if (slot_ < 0) return;
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->remove(*this);
}

void Rigidbody::integrate(const glm::vec3& gravity, float dt) {
  if (!isKinematic) {
    velocity += (accumulatedForce_ + (useGravity ? gravity : glm::vec3(0))) * dt;
    damp(velocity, drag, dt);
    freeze(velocity, constraints, RigidbodyConstraints::FreezePositionX);
    // A body at rest leaves its transform untouched, so nothing downstream sees it move.
    if (velocity != glm::vec3(0)) {
      Transform& t = transform();
      t.setPosition(t.position() + velocity * dt);
    }
    integrateRotation(dt);
  }
  // Cleared for kinematic bodies too, so a force queued before the switch does not act once the
  // body is dynamic again.
  accumulatedForce_ = accumulatedTorque_ = glm::vec3(0);
}

void Rigidbody::integrateRotation(float dt) {
  angularVelocity += accumulatedTorque_ * dt;
  damp(angularVelocity, angularDrag, dt);
  freeze(angularVelocity, constraints, RigidbodyConstraints::FreezeRotationX);
  const float speed = glm::length(angularVelocity);
  // Also keeps a zero speed out of the division below.
  if (speed * dt <= 1e-9f) return;
  Transform& t = transform();
  // Multiplying on the left turns about a world axis; normalizing stops rounding drift from
  // building up.
  t.setRotation(glm::normalize(glm::angleAxis(speed * dt, angularVelocity / speed) * t.rotation()));
}

}  // namespace tw
