#include "game/pets/PetBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

void PetBar::lateUpdate() {
  GameObject* f = fill.get();
  if (!f) return;
  // A NaN fill (a timer gone wrong) shows an empty bar instead of a mesh of NaNs.
  const float a = std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.0f, 1.0f);
  // A zero-width mesh would still leave a sliver of its end faces; hide it instead.
  f->setActive(a > 0.01f);
  Transform& t = f->transform();
  const glm::vec3 s = t.localScale();
  t.setLocalScale({width * a, s.y, s.z});
  const glm::vec3 p = t.localPosition();
  t.setLocalPosition({-width * 0.5f * (1 - a), p.y, p.z});
  if (MeshRenderer* r = f->getComponent<MeshRenderer>())
    r->material().color = a >= 1 ? fullColor : fillingColor;
}

}  // namespace tw
