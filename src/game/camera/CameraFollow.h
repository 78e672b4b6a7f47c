#pragma once
// Nudges the camera's yaw as the boat crosses the middle of the track, away from the side it
// comes from, and back 0.45 s later.
#include "engine/core/Component.h"

namespace tw {

class CameraFollow : public Behaviour<CameraFollow> {
 public:
  static constexpr float kDegreesPerSecond = 200;
  static constexpr float kBackAfter = 0.45f;
  static constexpr float kNearMiddle = 1.5f;

  Ref<GameObject> Ship;  // template
  bool rotate = true;

  void update() override;

 private:
  Task nudgeBack(float sign);
};

}  // namespace tw
