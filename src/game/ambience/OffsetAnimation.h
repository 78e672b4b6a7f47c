#pragma once
// Scrolls the texture of its shared material (flowing lava, drifting water), so every surface
// that shares it flows together.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace tw {

class OffsetAnimation final : public Behaviour<OffsetAnimation> {
 public:
  glm::vec2 offset{0};  // template: texture units per second
  MaterialPtr sharedMat;

  void start() override;
  void update() override;
};

}  // namespace tw
