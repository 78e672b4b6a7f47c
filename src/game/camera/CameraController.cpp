/*
 * Eases a camera after the boat on the physics step. The offset and sight length measured once in
 * `awake` feed a search of four candidate points, and the first with a free ray to the boat
 * becomes the goal. Since x and height are overwritten afterwards, the search decides just how far
 * back the camera stands.
 */
#include "game/camera/CameraController.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace tw {

void CameraController::awake() {
  player = Ref<GameObject>(world().findWithTag("Ship"));
  const glm::vec3 boat = player ? player->transform().position() : glm::vec3(0);
  relCameraPos = transform().position() - boat;
  relCameraPosMag = glm::length(relCameraPos) - 0.5f;
  newPos = transform().position();
}

bool CameraController::viewingPosCheck(const glm::vec3& from) const {
  const PhysicsWorld* physics = PhysicsWorld::find(world());
  const GameObject* boat = player.get();
  if (!physics || !boat) return true;
  const glm::vec3 towards = boat->transform().position() - from;
  if (glm::length(towards) <= 0) return true;
  RaycastHit hit;
  if (!physics->raycast(from, glm::normalize(towards), hit, relCameraPosMag)) return true;
  const GameObject& struck = hit.collider->gameObject();
  return &struck == boat || struck.transform().isChildOf(boat->transform());
}

void CameraController::fixedUpdate() {
  const GameObject* boat = player.get();
  if (!boat) return;
  const glm::vec3 at = boat->transform().position();
  const glm::vec3 standard = at + relCameraPos;
  const glm::vec3 above = at + glm::vec3(0, 1, 0) * relCameraPosMag;
  // If all four places are blocked, newPos keeps its z from the last successful search.
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    const glm::vec3 p = standard + (above - standard) * t;
    if (viewingPosCheck(p)) {
      newPos = p;
      break;
    }
  }
  newPos.x = 0;
  newPos.y = kHeight;
  const float step = smooth * world().time().fixedDeltaTime;
  const glm::vec3 from = transform().position();
  // With smooth at 1.5 and a 0.02 s step this covers 3% of the gap; the cap at 1 prevents
  // overshoot.
  transform().setPosition(from + (newPos - from) * std::min(step, 1.0f));
}

}  // namespace tw
