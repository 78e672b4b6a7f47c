/*
 * Turns time since a note began into a gain, by formula at any moment or, for Strike, as a sample
 * count and a per-sample factor worked out beforehand.
 */
#include "content/sounds/Envelope.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/Signal.h"

namespace tw::sounds {
namespace {

float holdLevel(const Adsr& e, float t) {
  if (t < e.attack) return t / e.attack;
  const float d = t - e.attack;
  if (d < e.decay) return 1.0f - (1.0f - e.sustain) * (d / e.decay);
  return e.sustain;
}

}  // namespace

float Adsr::at(float t, float held) const {
  if (t < 0) return 0;
  if (t < held) return holdLevel(*this, t);
  const float r = t - held;
  if (r >= release) return 0;
  // The fade starts from the level reached at let-go, not from sustain: with a 0.01 s attack, a
  // note held 0.005 s fades from 0.5.
  return holdLevel(*this, held) * (1.0f - r / release);
}

Strike::Strike(float attack, float tau)
    : attackSamples_(static_cast<int>(std::max(attack, 0.0f) * kSampleRate)),
      factor_(std::exp(-1.0f / (std::max(tau, 1e-4f) * kSampleRate))) {}

float strike(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / std::max(tau, 1e-4f));
}

}  // namespace tw::sounds
