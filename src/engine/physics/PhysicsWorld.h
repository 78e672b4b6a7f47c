#pragma once
// The physics world: integrates bodies each fixed step and reports contacts. The world is a
// long strip along z, so the broad phase keeps colliders sorted by their minimum z and sweeps.
// Everything is deterministic for a given sequence of steps; queries return colliders in a
// stable order (by distance for rays, by registration order for overlaps).
//
// The step runs after the components' fixedUpdate, as in the engines players know: forces and
// velocities set there act in the same step, then contacts are found and their events sent
// (see Collider.h for the event contract). Components move objects by setting transforms;
// static colliders and kinematic bodies are read from their transforms at every step and at
// every query. Add the system before building content: colliders enabled before it existed
// are picked up at its first step.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace tw {

class Rigidbody;

constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr int kLayerCount = 32;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Physics; }
  glm::vec3 gravity{0, -9.81f, 0};

  PhysicsWorld();
  static PhysicsWorld* find(const World& world) { return world.system<PhysicsWorld>(); }

  // Layers 0..31; all pairs collide unless told otherwise. An object's layer outside that
  // range counts as layer 0.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;

  // A ray that starts inside a collider does not hit it. Equal distances go by registration.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = 1e9f, uint32_t layerMask = kAllLayers,
               bool hitTriggers = true) const;
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = 1e9f, uint32_t layerMask = kAllLayers,
                                     bool hitTriggers = true) const;
  // In the order the colliders were (last) enabled.
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                       uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = true) const;

  size_t colliderCount() const;
  size_t bodyCount() const;
  // Pairs whose enter has been reported and whose exit has not.
  size_t touchingCount() const;

  void afterFixedStep(World& world, float dt) override;

  // Called by colliders and bodies as they are enabled and disabled.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);

 private:
  // Picks up what was enabled before the system was added.
  void adopt(World& world);

  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace tw
