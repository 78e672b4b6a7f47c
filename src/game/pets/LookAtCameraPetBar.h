#pragma once
// Keeps a bonus bar square to the view wherever its animal walks or turns.
#include "engine/core/Component.h"

namespace tw {

class LookAtCameraPetBar : public Behaviour<LookAtCameraPetBar> {
 public:
  void lateUpdate() override;
};

// Turns its object towards lookAtObj every frame: the arena's camera stays on the meadow.
// With a frame size set it also keeps its distance so that a frameHalfWidth × frameHalfHeight
// area around lookAtObj fits the window, portrait or landscape: it slides along the line it
// looks down (its direction from lookAtObj as built), never changing the angle of the view.
class petCameraShake : public Behaviour<petCameraShake> {
 public:
  Ref<GameObject> lookAtObj;        // template
  Ref<GameObject> cameraTransform;  // template; kept for the layout, not read
  float frameHalfWidth = 0;         // template; 0 keeps the distance as built
  float frameHalfHeight = 0;        // template
  float minDistance = 1;            // template

  // The distance that fits the frame at this window size, for a vertical field of view.
  static float fitDistance(float halfWidth, float halfHeight, float fovDegrees, float aspect);

  void lateUpdate() override;
};

}  // namespace tw
