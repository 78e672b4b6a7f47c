#pragma once
// The water: a wave surface drawn around the camera wherever it goes, at the height of its
// object. The wave amplitude is a setting of the water system: 2.5 on rivers, 10 on the open
// sea; a change eases in over `transitionSeconds` so floating things are not thrown about.
//
//   water.waveAmplitude = 10;                      // the sea
//   float y = water.heightAt(x, z, world.time().time);   // what the renderer draws there
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/LiveSet.h"

namespace tw {

class WaterSurface final : public Behaviour<WaterSurface> {
 public:
  float waveAmplitude = 2.5f;
  float heightPerAmplitude = 0.1f;  // crest height in units per unit of amplitude
  float transitionSeconds = 2.0f;
  glm::vec4 deepColor{0.04f, 0.22f, 0.34f, 1};
  glm::vec4 shallowColor{0.16f, 0.50f, 0.58f, 1};
  glm::vec4 crestColor{0.62f, 0.80f, 0.84f, 1};
  float cellSize = 2.0f;  // spacing of the drawn grid

  // World height of the surface at (x, z) at game time `time` (the renderer draws with the
  // world's game time). Uses the amplitude as it stands this frame.
  float heightAt(float x, float z, double time) const;
  float heightAt(float x, float z) const;
  float currentAmplitude() const { return current_; }
  float crestHeight() const { return current_ * heightPerAmplitude; }
  float level() const;

  void awake() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float current_ = 2.5f;
  LiveSlot slot_;
};

}  // namespace tw
