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

float petCameraShake::fitDistance(float halfWidth, float halfHeight, float fovDegrees,
                                  float aspect) {
  const float t = std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 170.0f)) * 0.5f);
  const float a = aspect > 0 ? aspect : 1;
  return std::max(halfWidth / (t * a), halfHeight / t);
}

void petCameraShake::lateUpdate() {
  GameObject* target = lookAtObj.get();
  if (!target) return;
  const glm::vec3 centre = target->transform().position();
  Transform& t = transform();
  if (frameHalfWidth > 0 || frameHalfHeight > 0) {
    const Camera* cam = getComponent<Camera>();
    const Input* input = Input::find(world());
    const glm::vec2 size = input ? input->screenSize() : glm::vec2(0);
    const glm::vec3 away = t.position() - centre;
    if (cam && size.x > 0 && size.y > 0 && glm::length(away) > 1e-3f) {
      const float d = std::max(minDistance, fitDistance(frameHalfWidth, frameHalfHeight,
                                                        cam->fieldOfView, size.x / size.y));
      t.setPosition(centre + glm::normalize(away) * d);
    }
  }
  t.lookAt(centre);
}

}  // namespace tw
