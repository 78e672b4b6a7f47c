/*
 * Plays a list of textures once over a set time, then hides the object; enabling it again rewinds
 * the sequence.
 */
#include "game/ambience/ChangeTexture.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

Material* ChangeTexture::mat() {
  MeshRenderer* r = gameObject().getComponent<MeshRenderer>();
  return r ? &r->material() : nullptr;
}

void ChangeTexture::onEnable() {
  onlyOnce = false;
  counter = 0;
  shown_ = -1;
}

void ChangeTexture::update() {
  if (onlyOnce || tex.empty()) return;
  counter += world().time().deltaTime;
  const auto count = static_cast<int>(tex.size());
  // A sequence with no length is over as soon as it starts.
  const float at = speed > 0 ? counter * static_cast<float>(count) / speed : 1e9f;
  // Eight pictures over 2 s show index 2 at 0.5 s. The range is tested before the cast, so an
  // oversized value is never converted to int.
  int i = at < static_cast<float>(count) ? static_cast<int>(std::floor(at)) : count;
  if (i >= count) {
    onlyOnce = true;
    counter = 0;
    gameObject().setActive(false);
    // The first picture goes back on the material as the object hides, so the last one is not left
    // for the next showing.
    i = 0;
  }
  shown_ = onlyOnce ? -1 : i;
  if (Material* m = mat()) m->setTexture("_MainTex", tex[static_cast<size_t>(i)]);
}

}  // namespace tw
