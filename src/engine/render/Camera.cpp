/*
 * Finds the main camera and converts between world space and screen pixels. Both directions use
 * the same projection * view product, so a projected point and the ray cast back through it agree
 * only when both calls get the same size.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"

namespace tw {

Camera* Camera::main(const World& world) {
  // Asked every frame by the renderer and by taps: walk the objects in place rather than
  // collecting the tagged ones into fresh vectors.
  Camera* best = nullptr;
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->isDestroying() || !o->compareTag("MainCamera")) continue;
    Camera* c = o->getComponent<Camera>();
    // The strict comparison keeps the first camera in object order when depths tie.
    if (c && c->enabled() && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  // Left-handed world: look along +z of the camera.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(glm::vec2 size) const {
  const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  // NO means clip depth from -w to w, which Frustum's planes and the -1 and 1 in screenPointToRay
  // rely on.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 size) const {
  const glm::vec4 clip = projectionMatrix(size) * viewMatrix() * glm::vec4(world, 1);
  const glm::vec3 local = transform().inverseTransformPoint(world);
  // A point in the eye's own plane has no projection, and dividing by w would give infinities.
  if (clip.w == 0) return {0, 0, local.z};
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // At 800 by 600, ndc (0, 0) lands on (400, 300).
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, local.z};
}

Ray Camera::screenPointToRay(glm::vec2 p, glm::vec2 size) const {
  const glm::mat4 inv = glm::inverse(projectionMatrix(size) * viewMatrix());
  const glm::vec2 ndc(size.x > 0 ? p.x / size.x * 2 - 1 : 0, size.y > 0 ? p.y / size.y * 2 - 1 : 0);
  glm::vec4 nearP = inv * glm::vec4(ndc, -1, 1);
  glm::vec4 farP = inv * glm::vec4(ndc, 1, 1);
  nearP /= nearP.w;
  farP /= farP.w;
  return {glm::vec3(nearP), glm::normalize(glm::vec3(farP - nearP))};
}

}  // namespace tw
