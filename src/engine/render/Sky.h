#pragma once
// The sky: a gradient dome coloured by the time of day in hours (0..24), with the sun, and at
// night the moon and stars. While `driveLighting` is set it also turns the scene's sun (the
// first directional Light) and sets the ambient light, so the whole scene follows the hour.
//
// Game code may push `timeOfDay` past 24 during its update (the day-night cycle checks for
// that); the sky wraps it back into 0..24 in its late update.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/LiveSet.h"

namespace tw {

struct SkyPalette {
  glm::vec3 zenith{0};
  glm::vec3 horizon{0};
  glm::vec3 sunDirection{0, 1, 0};    // towards the sun
  glm::vec3 moonDirection{0, -1, 0};  // towards the moon
  float night = 0;                    // 0 by day, 1 in full night: stars and moon show
  // The light that falls on the scene: the sun by day, the moon at night.
  glm::vec3 lightDirection{0, 1, 0};  // towards the light
  glm::vec3 lightColor{1};
  float lightIntensity = 1;
  glm::vec3 ambient{0.4f};
};

class Sky final : public Behaviour<Sky> {
 public:
  float timeOfDay = 12;  // hours
  bool driveLighting = true;

  // The colours and lights of an hour; any value is taken modulo 24.
  static SkyPalette paletteAt(float hours);
  SkyPalette palette() const { return paletteAt(timeOfDay); }

  void lateUpdate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  LiveSlot slot_;
};

}  // namespace tw
