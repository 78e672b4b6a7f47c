#pragma once
// Noise for recipes. Every recipe seeds its own generator with a fixed number, so a sound is
// the same sample for sample on every launch and every machine. (The game's simulation draws
// from the world's generator; sounds never do, so making them cannot shift a run's dice.)
#include <cstdint>

namespace tw::sounds {

class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // Uniform in [0, 1).
  double next() {
    // splitmix64: small, fast, and good enough for audio.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
  }
  float uniform(float lo, float hi) { return lo + static_cast<float>(next()) * (hi - lo); }
  float white() { return uniform(-1.0f, 1.0f); }

  // Pink (-3 dB per octave), Paul Kellet's economy filter.
  float pink() {
    const float w = white();
    p0_ = 0.99765f * p0_ + w * 0.0990460f;
    p1_ = 0.96300f * p1_ + w * 0.2965164f;
    p2_ = 0.57000f * p2_ + w * 1.0526913f;
    return (p0_ + p1_ + p2_ + w * 0.1848f) * 0.2f;
  }

  // Brown (-6 dB per octave): leaky integrated white noise.
  float brown() {
    brown_ = 0.996f * brown_ + 0.06f * white();
    return brown_;
  }

 private:
  uint64_t state_;
  float p0_ = 0, p1_ = 0, p2_ = 0;
  float brown_ = 0;
};

}  // namespace tw::sounds
