#pragma once
// Keeps a bonus bar square to the view wherever its animal walks or turns.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class LookAtCameraPetBar : public Behaviour<LookAtCameraPetBar> {
 public:
  void lateUpdate() override;
};

// Turns its object towards lookAtObj every frame: the arena's camera stays on the meadow.
// Given frame points, it also keeps its distance so that all of them show on screen between a
// strip kept free at the top and one at the foot (the interface's), portrait or landscape: it
// slides along the line it looks down (its direction from lookAtObj as built), never changing
// the angle of the view, to the nearest distance that fits.
class petCameraShake : public Behaviour<petCameraShake> {
 public:
  Ref<GameObject> lookAtObj;           // template
  Ref<GameObject> cameraTransform;     // template; kept for the layout, not read
  std::vector<glm::vec3> framePoints;  // template; none keeps the distance as built
  // The strips kept free, in units of the interface's reference canvas, which is scaled to
  // fit the window as the canvas scales it.
  float marginTop = 0, marginBottom = 0, marginSide = 0;
  glm::vec2 referenceResolution{1080, 1920};
  float minDistance = 1, maxDistance = 500;  // template

  void lateUpdate() override;

 private:
  bool fits(const glm::vec3& centre, const glm::vec3& away, float distance, glm::vec2 size);
};

}  // namespace tw
