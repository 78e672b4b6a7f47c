#include "engine/render/Buoyancy.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderScene.h"
#include "engine/render/WaterSurface.h"

namespace tw {

void Buoyancy::update() {
  WaterSurface* surface = water.get();
  if (!surface) surface = RenderScene::ensure(world()).waters.first();
  if (!surface) return;
  const float dt = world().time().deltaTime;
  if (dt <= 0) return;
  glm::vec3 p = transform().position();
  const float target = surface->heightAt(p.x, p.z) + offset;
  p.y += (target - p.y) * (1.0f - std::exp(-stiffness * dt));
  transform().setPosition(p);
  // The water carries the weight: gravity must not build up speed against it.
  if (Rigidbody* body = getComponent<Rigidbody>(); body && !body->isKinematic) body->velocity.y = 0;
}

}  // namespace tw
