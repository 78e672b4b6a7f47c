/*
 * Eases the amplitude towards its setting on each update and samples the waves from the eased
 * value, added to the object's own height. While enabled, the component is listed among the
 * scene's waters.
 */
#include "engine/render/WaterSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "engine/render/WaveModel.h"

namespace tw {

float WaterSurface::level() const {
  return transform().position().y;
}

float WaterSurface::heightAt(float x, float z, double time) const {
  return level() + WaveModel::height(x, z, time, crestHeight());
}

float WaterSurface::heightAt(float x, float z) const {
  return heightAt(x, z, world().time().time);
}

void WaterSurface::awake() {
  current_ = waveAmplitude;
}

void WaterSurface::update() {
  // A NaN setting would spread into current_ through the sum below, so the amplitude in use
  // replaces it.
  if (!std::isfinite(waveAmplitude)) waveAmplitude = current_;
  const float dt = world().time().deltaTime;
  if (transitionSeconds <= 0) {
    current_ = waveAmplitude;
    return;
  }
  // Ease at a constant rate: a full 2.5 -> 10 change takes transitionSeconds.
  const float step = 7.5f * dt / transitionSeconds;
  // With dt 0.016 and 2 seconds, step is 0.06; the clamp keeps the last step from overshooting.
  current_ += std::clamp(waveAmplitude - current_, -step, step);
}

void WaterSurface::onEnable() {
  RenderScene::ensure(world()).waters.add(this, slot_);
}
void WaterSurface::onDisable() {
  RenderScene::ensure(world()).waters.remove(slot_);
}

}  // namespace tw
