#include "content/sounds/Oscillator.h"

#include <cmath>

#include "content/sounds/Signal.h"

namespace tw::sounds {
namespace {

// The polynomial that smooths a unit jump at phase 0 for a step of dt.
double blep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

}  // namespace

double Oscillator::advance(float hz) {
  const double p = phase_;
  dt_ = std::abs(static_cast<double>(hz)) / kSampleRate;
  phase_ = wrapCycles(phase_ + dt_);
  return p;
}

float Oscillator::sine(float hz) {
  return sinCycles(advance(hz));
}

float Oscillator::saw(float hz) {
  const double p = advance(hz);
  return static_cast<float>(2.0 * p - 1.0 - blep(p, dt_));
}

float Oscillator::pulse(float hz, float duty) {
  const double p = advance(hz);
  const double d = duty;
  double v = p < d ? 1.0 : -1.0;
  v += blep(p, dt_);
  v -= blep(wrapCycles(p - d), dt_);
  // Centred: a pulse narrower than half spends longer low, which would be a DC offset.
  return static_cast<float>(v - (2.0 * d - 1.0));
}

}  // namespace tw::sounds
