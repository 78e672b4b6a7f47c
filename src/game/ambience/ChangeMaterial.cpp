/*
 * Flickers an object through its materials on the world clock, while its own timer decides when to
 * hide it for good.
 */
#include "game/ambience/ChangeMaterial.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

void ChangeMaterial::start() {
  gameObject().setActive(true);
  MeshRenderer* r = gameObject().getComponent<MeshRenderer>();
  rend = Ref<MeshRenderer>(r);
  // Unseen until the flicker hands it its first material.
  if (r) r->material().color.w = 0;
}

void ChangeMaterial::update() {
  // With no materials the timer never runs, so the object is not hidden either.
  if (materials.empty()) return;
  if (time == 0) gameObject().setActive(true);
  if (change) return;
  World& w = world();
  MeshRenderer* r = rend.get();
  if (r && changeInterval > 0) {
    const auto step = static_cast<long long>(std::floor(w.time().time / changeInterval));
    const auto n = static_cast<long long>(materials.size());
    // At 1.0 s with a 0.15 s interval and four materials, step 6 picks index 2. The double modulo
    // keeps the index in range even for a negative step.
    r->setSharedMaterial(materials[static_cast<size_t>(((step % n) + n) % n)]);
  }
  time += w.time().deltaTime;
  if (time > kFlickerSeconds) {
    // Nothing here clears change, so showing the object again does not replay the flicker.
    change = true;
    gameObject().setActive(false);
    time = 0;
  }
}

}  // namespace tw
