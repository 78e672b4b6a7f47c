#pragma once
// Colliders: boxes and spheres, solid or trigger. A collider takes part in the physics world
// while it is enabled and its object is active.
// Events follow the rule players' engines use: a pair produces events only when at least one
// side has a Rigidbody (kinematic counts) and the pair's layers collide. Trigger pairs (either
// side a trigger) give onTriggerEnter / Stay / Exit to every component of both objects; solid
// pairs give onCollisionEnter / Exit.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class Rigidbody;
class PhysicsWorld;

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0};  // in the object's local space

  // World-space bounding box of the shape.
  virtual Bounds worldBounds() const = 0;
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider() = default;
  Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

 private:
  friend class PhysicsWorld;
  int slot_ = -1;  // index in the physics world's collider list while registered
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1};  // local, before the object's scale
  Bounds worldBounds() const override;
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;  // local, scaled by the largest axis of the object's scale
  Bounds worldBounds() const override;
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  glm::vec3 relativeVelocity{0};
  glm::vec3 point{0};
};

}  // namespace tw
