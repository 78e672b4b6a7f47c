#pragma once
// The one owner of the run's sun intensity. The weather's lightning and the thunder power both
// flash the sun; each asks here instead of writing the light, so neither (nor the sky, which sets
// the light's own intensity every frame) overwrites the other's flicker, and when every flash is
// over the sun is back at its resting value.
//
// Values are in the scene's terms: 1.29 is the resting sun. They reach the light as its `gain`
// (value / 1.29), on top of what the sky gives the hour.
#include "engine/core/Component.h"

namespace tw {

class Light;

class SunLight final : public Behaviour<SunLight> {
 public:
  static constexpr float kResting = 1.29f;

  // The sun of the scene, or null where none is placed (menus, tests).
  static SunLight* find(World& world);

  // Flickers for `seconds` of game time: every frame the run's clock moves (time scale above
  // `minTimeScale`), a new intensity drawn uniformly from [lo, hi]; then back to rest. A later
  // flash replaces one still running, so two strikes never leave the sun lit.
  void flash(float seconds, float lo, float hi, float minTimeScale = 0.1f);
  // Ends any flash and sets the intensity until the next flash.
  void set(float intensity);

  float intensity() const { return intensity_; }
  bool flashing() const { return flashLeft_ > 0; }

  void awake() override;
  void update() override;

 private:
  void apply();

  float intensity_ = kResting;
  float flashLeft_ = 0;
  float lo_ = 1, hi_ = 1, minTimeScale_ = 0.1f;
};

}  // namespace tw
