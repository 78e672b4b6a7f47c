#pragma once
// A light source. The first enabled directional light is the sun (or the moon at night): it
// shines along its object's forward axis. Point lights (the boat's night lights, torches) reach
// `range` units and fade to nothing there; the renderer uses the few nearest the camera.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/LiveSet.h"

namespace tw {

enum class LightType { Directional, Point };

class Light final : public Behaviour<Light> {
 public:
  static constexpr int kMaxPointLights = 4;

  LightType type = LightType::Directional;
  glm::vec3 color{1, 0.96f, 0.9f};
  float intensity = 1;
  // A factor on top of `intensity` that the sky never writes: game code that flashes or dims
  // the sun sets this, so the sky's per-frame lighting cannot undo a flicker.
  float gain = 1;
  float range = 12;  // point lights only

  void onEnable() override;
  void onDisable() override;

 private:
  LiveSlot slot_;
};

}  // namespace tw
