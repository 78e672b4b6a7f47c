#pragma once
// The physics world: integrates bodies each fixed step and reports contacts. The world is a
// long strip along z, so the broad phase keeps colliders sorted by their minimum z and sweeps.
// Everything is deterministic for a given sequence of steps; queries return colliders in a
// stable order (by distance for rays, by registration order for overlaps).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace tw {

constexpr uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld : public EngineSystem {
 public:
  glm::vec3 gravity{0, -9.81f, 0};

  static PhysicsWorld* of(const World& world) { return world.system<PhysicsWorld>(); }

  // Layers 0..31; all pairs collide unless told otherwise.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;

  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = 1e9f, uint32_t layerMask = kAllLayers,
               bool hitTriggers = true) const;
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = 1e9f, uint32_t layerMask = kAllLayers,
                                     bool hitTriggers = true) const;
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                       uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = true) const;

  size_t colliderCount() const;

  void fixedStep(World& world, float dt) override;
  void afterFixedStep(World& world, float dt) override;
  void sceneChanged(World& world) override;

  // Called by colliders as they are enabled and disabled.
  void add(Collider& c);
  void remove(Collider& c);

 private:
  // The implementation keeps its own state here.
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace tw
