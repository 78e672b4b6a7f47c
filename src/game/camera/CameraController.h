#pragma once
// A follow camera that keeps a clear line of sight to the boat: from its place behind the boat
// it rises step by step towards a point straight above it until nothing stands in between.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class CameraController : public Behaviour<CameraController> {
 public:
  static constexpr float kHeight = 1.2f;  // the camera's height, wherever the search leads
  float smooth = 1.5f;
  Ref<GameObject> player;  // the object tagged "Ship", found at creation
  glm::vec3 relCameraPos{0};
  float relCameraPosMag = 0;
  glm::vec3 newPos{0};

  void awake() override;
  void fixedUpdate() override;

 private:
  bool viewingPosCheck(const glm::vec3& from) const;
};

}  // namespace tw
