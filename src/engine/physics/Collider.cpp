/*
 * Registers colliders with the physics world as they are enabled and disabled, builds their world
 * shapes, and finds which components hear about them. forEachReceiver serves both taps and
 * contacts: it tells the collider's own object first, then the object of the attached body.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace tw {
namespace {

void notifyObject(GameObject& object, const std::function<void(Component&)>& f) {
  if (object.isDestroying() || !object.activeInHierarchy()) return;
  // A handler may make or destroy components, or even replace the scene: walk by index over
  // the components there were at the start and stop if the object itself is gone.
  const Ref<GameObject> alive(object);
  const size_t count = object.components().size();
  for (size_t i = 0; i < count && alive && i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.isActiveAndEnabled()) f(c);
  }
}

}  // namespace

Shape Collider::worldShape() const {
  return Shape::fromLocal(localShape(), transform().localToWorld());
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body does not end the climb; an enabled one higher up is still found.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        body && body->isActiveAndEnabled())
      return body;
  return nullptr;
}

void Collider::forEachReceiver(const std::function<void(Component&)>& f) const {
  // Held by Ref because the handlers on the collider's own object may destroy the body before its
  // turn.
  const Ref<Rigidbody> body(attachedRigidbody());
  GameObject& own = gameObject();
  notifyObject(own, f);
  if (Rigidbody* b = body.get(); b && &b->gameObject() != &own) notifyObject(b->gameObject(), f);
}

void Collider::onEnable() {
  // With no physics world yet, nothing is lost: its first fixed step adopts the colliders already
  // enabled.
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->add(*this);
}

void Collider::onDisable() {
  if (slot_ < 0) return;
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->remove(*this);
}

LocalShape BoxCollider::localShape() const {
  return {ShapeKind::Box, center, size, 0};
}

LocalShape SphereCollider::localShape() const {
  return {ShapeKind::Sphere, center, glm::vec3(0), radius};
}

}  // namespace tw
