#pragma once
// The high-detail look: while one of these is enabled on an active object, the frame is drawn
// with anti-aliasing, a soft glow around bright parts, colour grading and a vignette. The
// high-detail setting switches it on and off; without it the frame goes straight to the screen.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/LiveSet.h"

namespace tw {

class PostProcessVolume final : public Behaviour<PostProcessVolume> {
 public:
  float bloomThreshold = 0.72f;  // brightness (0..1) where the glow starts
  float bloomIntensity = 0.55f;
  float exposure = 1.0f;
  float contrast = 1.08f;
  float saturation = 1.12f;
  glm::vec3 colorFilter{1.0f, 0.98f, 0.94f};  // a warm grade
  float vignette = 0.32f;                     // darkening at the corners, 0..1
  bool antialiasing = true;

  void onEnable() override;
  void onDisable() override;

 private:
  LiveSlot slot_;
};

}  // namespace tw
