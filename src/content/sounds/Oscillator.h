#pragma once
// A phase-accumulating oscillator. Saw and pulse are band-limited at their jumps (polyBLEP),
// so high notes do not alias into a hiss.
#include <cstdint>

namespace tw::sounds {

// The fractional part, in [0, 1). A truncating cast rather than floor(), which is a library
// call on the baseline x86-64 instruction set and sits in every oscillator step.
inline double wrapCycles(double cycles) {
  const double f = cycles - static_cast<double>(static_cast<int64_t>(cycles));
  return f < 0 ? f + 1.0 : f;
}

// sin(2π·cycles) from plain arithmetic: quicker than the C library's, and the same bits on
// every machine (the library picks its code by processor). Error below 1e-7.
inline float sinCycles(double cycles) {
  float x = static_cast<float>(wrapCycles(cycles));
  if (x > 0.75f)
    x -= 1.0f;
  else if (x > 0.25f)
    x = 0.5f - x;  // sin is symmetric about a quarter cycle
  const float a = 6.2831853f * x, a2 = a * a;
  return a * (1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110)))));
}

class Oscillator {
 public:
  explicit Oscillator(double phase = 0) : phase_(phase) {}

  // Each call advances one sample at `hz`.
  float sine(float hz);
  float saw(float hz);
  float pulse(float hz, float duty = 0.5f);

 private:
  double advance(float hz);

  double phase_;  // 0..1
  double dt_ = 0;
};

}  // namespace tw::sounds
