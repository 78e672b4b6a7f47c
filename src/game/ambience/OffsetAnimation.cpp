#include "game/ambience/OffsetAnimation.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

void OffsetAnimation::start() {
  // A template may hand it the material to scroll; otherwise it scrolls its renderer's.
  if (sharedMat) return;
  if (MeshRenderer* r = gameObject().getComponent<MeshRenderer>()) sharedMat = r->sharedMaterial();
}

void OffsetAnimation::update() {
  if (!sharedMat) return;
  glm::vec2 o = sharedMat->getTextureOffset("_MainTex") + offset * world().time().deltaTime;
  // Kept within 0..1 so a long run never loses the texture's precision.
  for (int k = 0; k < 2; ++k)
    if (!std::isfinite(o[k]))
      o[k] = 0;
    else
      o[k] -= std::floor(o[k]);
  sharedMat->setTextureOffset("_MainTex", o);
}

}  // namespace tw
