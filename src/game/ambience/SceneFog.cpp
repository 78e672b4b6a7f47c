/*
 * Keeps the base fog apart from the shown fog. The setters change only the base; apply() whitens a
 * copy during a sun flash and writes that to the render settings, so flashes do not build up in
 * the base colour.
 */
#include "game/ambience/SceneFog.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/ambience/SunLight.h"

namespace tw {

SceneFog* SceneFog::find(World& world) {
  return world.findObjectOfType<SceneFog>();
}

void SceneFog::set(glm::vec4 color, float density) {
  color_ = color;
  setDensity(density);
}

void SceneFog::setDensity(float density) {
  // A broken sheet value would hide the whole track or none of it: no fog is the safe look.
  density_ = std::isfinite(density) ? std::max(density, 0.0f) : 0.0f;
}

void SceneFog::awake() {
  const RenderSettings& rs = RenderSettings::ensure(world());
  color_ = rs.fogColor;
  density_ = rs.fogDensity;
  apply();
}

void SceneFog::lateUpdate() {
  apply();
}

void SceneFog::apply() {
  float lift = 0;
  // At eight times the resting sun the lift is (8 - 1) * 0.05 = 0.35; from ten times on it stays
  // at 0.45, and a flicker below resting gives 0.
  if (const SunLight* sun = gameObject().getComponent<SunLight>(); sun && sun->flashing())
    lift = std::clamp((sun->intensity() / SunLight::kResting - 1) * kFlashShare, 0.0f, kFlashMax);
  shown_ = glm::mix(color_, glm::vec4(1), lift);
  shown_.w = 1;
  RenderSettings& rs = RenderSettings::ensure(world());
  rs.fog = density_ > 0;
  rs.fogColor = shown_;
  rs.fogDensity = density_;
}

}  // namespace tw
