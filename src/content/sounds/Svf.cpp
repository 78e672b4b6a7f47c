/*
 * Derives coefficients from cutoff and q, then filters sample by sample through two states that
 * set() leaves untouched.
 */
#include "content/sounds/Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/Signal.h"

namespace tw::sounds {

void Svf::set(float cutoffHz, float q) {
  // Stays below half the sample rate, where the tangent below would blow up.
  const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
  g_ = std::tan(std::numbers::pi_v<float> * fc / kSampleRate);
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace tw::sounds
