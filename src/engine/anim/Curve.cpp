/*
 * Each curve is a closure over its parameters, wrapped in a std::function. Sums and products
 * capture copies of both operands' functions, so the result outlives them, and each operator adds
 * a layer of calls to every evaluation. Degenerate input is settled at construction, not while
 * sampling.
 */
#include "engine/anim/Curve.h"

#include "engine/anim/Keyframes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

float applyEase(Ease ease, float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return u;
    case Ease::In:
      return u * u;
    case Ease::Out:
      return u * (2 - u);
    case Ease::InOut:
      return u * u * (3 - 2 * u);
  }
  return u;
}

Curve::Curve() : f_([](float) { return 0.0f; }) {}

Curve Curve::constant(float value) {
  return Curve([value](float) { return value; });
}

Curve Curve::sine(float amplitude, float frequency, float phase) {
  constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
  return Curve([=](float t) { return amplitude * std::sin(kTwoPi * (frequency * t + phase)); });
}

Curve Curve::arc(float height, float duration) {
  // Written as a negation so that a NaN duration is caught along with zero and negative ones,
  // before the closure divides by it.
  if (!(duration > 0)) return Curve();
  return Curve([=](float t) {
    const float u = std::clamp(t / duration, 0.0f, 1.0f);
    return 4 * height * u * (1 - u);
  });
}

Curve Curve::ease(float from, float to, float duration, Ease ease) {
  if (!(duration > 0)) return constant(to);
  return Curve([=](float t) { return from + (to - from) * applyEase(ease, t / duration); });
}

Curve Curve::keys(std::vector<CurveKey> keys, Ease between) {
  if (keys.empty()) return Curve();
  // keySpan searches by halving, so the keys are sorted once here. Keys with equal times keep
  // their given order, and at that time the later one wins.
  sortKeys(keys);
  return Curve([keys = std::move(keys), between](float t) {
    const KeySpan s = keySpan(keys, t);
    const float a = keys[s.from].value;
    // With keys (0, 0) and (1, 10) eased InOut, t = 0.25 gives 0.25 * 0.25 * 2.5 = 0.156, so about
    // 1.56.
    return a + (keys[s.to].value - a) * applyEase(between, s.u);
  });
}

Curve Curve::operator+(const Curve& other) const {
  return Curve([a = f_, b = other.f_](float t) { return a(t) + b(t); });
}

Curve Curve::operator*(const Curve& other) const {
  return Curve([a = f_, b = other.f_](float t) { return a(t) * b(t); });
}

Curve Curve::operator*(float factor) const {
  return Curve([a = f_, factor](float t) { return a(t) * factor; });
}

}  // namespace tw
