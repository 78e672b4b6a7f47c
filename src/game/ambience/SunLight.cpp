#include "game/ambience/SunLight.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "game/access/AccessSettings.h"

namespace tw {

SunLight* SunLight::find(World& world) {
  return world.findObjectOfType<SunLight>();
}

void SunLight::flash(float seconds, float lo, float hi, float minTimeScale) {
  flashLeft_ = seconds;
  lo_ = lo;
  hi_ = hi;
  minTimeScale_ = minTimeScale;
}

void SunLight::set(float value) {
  flashLeft_ = 0;
  intensity_ = value;
  apply();
}

void SunLight::awake() {
  apply();
}

void SunLight::update() {
  if (flashLeft_ <= 0) return;
  World& w = world();
  flashLeft_ -= w.time().deltaTime;
  if (flashLeft_ <= 0) {
    set(kResting);
    return;
  }
  // A paused run holds the light it had: the flicker is part of the run's clock.
  if (w.time().timeScale <= minTimeScale_) return;
  const float flicker = w.random().range(lo_, hi_);  // drawn either way: play stays the same
  intensity_ = AccessSettings::reducedMotion() ? kResting : flicker;
  apply();
}

void SunLight::apply() {
  if (Light* light = gameObject().getComponent<Light>()) light->gain = intensity_ / kResting;
}

}  // namespace tw
