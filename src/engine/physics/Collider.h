#pragma once
// Colliders: boxes and spheres, solid or trigger. A collider takes part in the physics world
// while it is enabled and its object is active.
// Events follow the rule players' engines use: a pair produces events only when at least one
// side has a Rigidbody (kinematic counts) and the pair's layers collide. Trigger pairs (either
// side a trigger) give onTriggerEnter / Stay / Exit to every component of both objects; solid
// pairs give onCollisionEnter / Stay / Exit.
//
// Contracts the game relies on:
// - Events are worked out once per fixed step, after the components' fixedUpdate, from the
//   sorted list of touching pairs compared with the previous step's; they arrive in pair order
//   (by the order in which the colliders were enabled), each pair's enter before its stay.
// - Stay also arrives in the step of the enter, so every step with an overlap has one stay.
// - "Every component" means the enabled components of an active object: the collider's own
//   object and, for a collider on a child of a body, the body's object too. A disabled
//   component hears nothing.
// - Disabling a collider or deactivating its object ends its contacts at once: the exit
//   arrives during that call (or, inside an event, right after the event being delivered).
//   Destroying it ends them too: nothing more is sent about it from the destroy request on,
//   and the other side hears the exit at the next step, or at the latest when the object goes
//   at the end of the frame. A side whose object is inactive or being destroyed hears nothing,
//   so the survivor always hears one exit of an object destroyed inside it, then silence.
// - A body collider is swept from where it was at the previous step, so a fast body crossing a
//   thin trigger gives one enter and one exit. A jump of more than kMaxSweep in one step is a
//   teleport (a respawn, a reused piece of track) and is not swept.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

namespace tw {

class Rigidbody;
class PhysicsWorld;
class ContactEvents;

class Collider : public Component {
 public:
  static constexpr float kMaxSweep = 64.0f;

  bool isTrigger = false;
  glm::vec3 center{0};  // in the object's local space

  // World-space geometry and its bounding box, from the object's transform as it is now.
  Shape worldShape() const;
  Bounds worldBounds() const { return worldShape().bounds(); }
  virtual LocalShape localShape() const = 0;

  // The enabled Rigidbody on this object or its nearest ancestor that has one; null if none.
  Rigidbody* attachedRigidbody() const;

  // Calls f on every component that hears this collider's contacts and taps (see above).
  void forEachReceiver(const std::function<void(Component&)>& f) const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider() = default;
  Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

 private:
  friend class PhysicsWorld;
  friend class ContactEvents;
  int slot_ = -1;        // index in the physics world's collider list while registered
  uint64_t serial_ = 0;  // order of registration; 0 while not registered
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1};  // local, before the object's scale
  LocalShape localShape() const override;
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;  // local, scaled by the largest axis of the object's scale
  LocalShape localShape() const override;
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  glm::vec3 relativeVelocity{0};  // this side's velocity minus the other side's
  glm::vec3 point{0};             // roughly where they touch
};

}  // namespace tw
