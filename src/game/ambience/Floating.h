#pragma once
// Debris afloat: it drifts sideways, bobs up and down in half waves with a pause between them,
// and tumbles, nudged by a fresh spin every 10 s.
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace tw {

class Floating final : public Behaviour<Floating> {
 public:
  static constexpr float kPi = 3.14159265358979f;
  static constexpr float kNudgeEvery = 10;

  float sine = 0;
  int sw = 0;
  float timer = 0;
  float xMovement = 0;
  float xtorque = 0, ytorque = 0, ztorque = 0;
  float verticalSpeed = 1;     // template
  float verticalDistance = 1;  // template
  float horizontalSpeed = 1;   // template
  float spinSpeed = 1;         // template
  uint32_t seed = 0;           // template: each piece drifts and tumbles its own way

  void start() override;
  void fixedUpdate() override;

 private:
  void spin();
  // Its own draws: scenery never moves the draws that decide play.
  Random random_{0xf10a};
};

}  // namespace tw
