#include "game/pets/LookAtCameraPetBar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tw {

void LookAtCameraPetBar::lateUpdate() {
  const Camera* cam = Camera::main(world());
  if (!cam) return;
  // Face along the camera's own view rather than at its position: every bar then lies in one
  // plane with the screen, level however far to the side its animal stands.
  Transform& t = transform();
  t.setRotation(cam->transform().rotation());
}

bool petCameraShake::fits(const glm::vec3& centre, const glm::vec3& away, float distance,
                          glm::vec2 size) {
  Transform& t = transform();
  t.setPosition(centre + away * distance);
  t.lookAt(centre);
  const Camera* cam = getComponent<Camera>();
  const float scale = std::min(size.x / referenceResolution.x, size.y / referenceResolution.y);
  for (const glm::vec3& p : framePoints) {
    const glm::vec3 s = cam->worldToScreenPoint(p, size);
    if (s.z <= 0 || s.x < marginSide * scale || s.x > size.x - marginSide * scale ||
        s.y < marginBottom * scale || s.y > size.y - marginTop * scale)
      return false;
  }
  return true;
}

void petCameraShake::lateUpdate() {
  GameObject* target = lookAtObj.get();
  if (!target) return;
  const glm::vec3 centre = target->transform().position();
  Transform& t = transform();
  const Input* input = Input::find(world());
  const glm::vec2 size = input ? input->screenSize() : glm::vec2(0);
  const glm::vec3 away = t.position() - centre;
  if (!framePoints.empty() && getComponent<Camera>() && size.x > 0 && size.y > 0 &&
      glm::length(away) > 1e-3f) {
    // Nearer always shows less, so the nearest distance that fits is found by halving.
    const glm::vec3 dir = glm::normalize(away);
    float lo = minDistance, hi = maxDistance;
    if (!fits(centre, dir, hi, size)) {
      lo = hi;
    } else {
      for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (fits(centre, dir, mid, size) ? hi : lo) = mid;
      }
    }
    t.setPosition(centre + dir * std::max(lo, hi));
  }
  t.lookAt(centre);
}

}  // namespace tw
