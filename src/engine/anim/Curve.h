#pragma once
// A value over time, the building block of procedural clips and of particle size over life.
// A few shapes cover the game's motions: a sine for anything that sways or bobs, an ease for a
// move that settles, keyframes for a gesture, and sums and products to mix them (a sine times a
// falling ease is a shake that dies out). Curves are small immutable values, cheap to copy.
#include <functional>
#include <initializer_list>
#include <vector>

namespace tw {

enum class Ease { Linear, In, Out, InOut };

// Maps u in [0, 1] to [0, 1] with the given ease; u outside is clamped.
float applyEase(Ease ease, float u);

struct CurveKey {
  float time = 0;
  float value = 0;
};

class Curve {
 public:
  // Zero everywhere.
  Curve();

  static Curve constant(float value);
  // amplitude × sin(2π × (frequency × t + phase)); frequency in cycles per second, phase in cycles.
  static Curve sine(float amplitude, float frequency, float phase = 0);
  // A thrown arc: 0 at t = 0, `height` at duration / 2, 0 again at duration and after.
  static Curve arc(float height, float duration);
  // From `from` at t = 0 to `to` at t = duration, then holds `to` (and `from` before 0).
  static Curve ease(float from, float to, float duration, Ease ease = Ease::InOut);
  // Through the keys, eased between each pair; holds the first and last values outside them.
  // Keys may come in any order; no keys is zero everywhere.
  static Curve keys(std::vector<CurveKey> keys, Ease between = Ease::InOut);
  static Curve keys(std::initializer_list<CurveKey> keys, Ease between = Ease::InOut) {
    return Curve::keys(std::vector<CurveKey>(keys), between);
  }

  float operator()(float t) const { return f_(t); }

  Curve operator+(const Curve& other) const;
  Curve operator*(const Curve& other) const;
  Curve operator*(float factor) const;

 private:
  explicit Curve(std::function<float(float)> f) : f_(std::move(f)) {}
  std::function<float(float)> f_;
};

}  // namespace tw
