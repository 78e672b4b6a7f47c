// Impacts and creatures: the boat struck, a rock breaking away, the crocodile's snap.
#include <cmath>

#include "content/sounds/RecipeKit.h"
#include "content/sounds/SoundRecipes.h"

namespace tw::sounds {
namespace {

// Crunch: short grains of band noise, thinning out over the stretch.
void crunch(Signal& s, double from, double length, int grains, float lowHz, float highHz,
            float gain, Noise& noise) {
  for (int i = 0; i < grains; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(grains);
    const double at = from + length * k * k + noise.uniform(0, 0.01f);
    noiseBurst(s, at, noise.uniform(lowHz, highHz), 1.5f, noise.uniform(0.004f, 0.015f),
               gain * (1 - 0.7f * k) * noise.uniform(0.5f, 1.0f), noise);
  }
}

}  // namespace

PcmData hit() {
  // The hull takes a blow: a thud, the knock of its planks, a crack and a few splinters.
  Signal s(1, 0.6);
  Noise noise(0x4170'0008);
  thud(s, 0, 140, 60, 0.08f, 0.5f);
  struct Mode {
    float hz, tau, gain;
  };
  const Mode planks[] = {
      {180, 0.12f, 0.4f}, {290, 0.09f, 0.3f}, {455, 0.06f, 0.25f}, {690, 0.04f, 0.15f}};
  for (const Mode& m : planks) thud(s, 0, m.hz * 1.05f, m.hz, m.tau, m.gain);
  noiseBurst(s, 0, 1800, 1.2f, 0.025f, 1.2f, noise);
  crunch(s, 0.005, 0.22, 14, 1500, 5000, 0.5f, noise);
  return finishImpact(s);
}

PcmData rockFall() {
  // Rock breaking away: a heavy thud and crunch, then pieces tumbling after it.
  Signal s(1, 1.6);
  Noise noise(0x80CF'0009);
  thud(s, 0, 95, 42, 0.15f, 0.35f);
  Svf dull(900, 0.7f);
  render(s, 0, 0.6, 0,
         [&](float t) { return 0.6f * strike(t, 0.002f, 0.1f) * dull.low(noise.white()); });
  crunch(s, 0, 0.55, 45, 600, 2800, 1.0f, noise);
  struct Piece {
    double at;
    float gain;
  };
  for (const Piece& p :
       {Piece{0.38, 0.5f}, Piece{0.62, 0.35f}, Piece{0.83, 0.25f}, Piece{1.0, 0.15f}}) {
    thud(s, p.at, 70, 40, 0.1f, 0.5f * p.gain);
    crunch(s, p.at, 0.08, 6, 800, 3000, p.gain * 0.8f, noise);
  }
  return finishImpact(s);
}

PcmData crocAttack() {
  // The crocodile: a throaty growl builds, the jaws snap shut (a clack and its echo off the
  // teeth), and the water churns.
  constexpr double kSnap = 0.38;
  Signal s(1, 0.85);
  Noise noise(0xC80C'000A);

  Oscillator throat;
  Svf growlTone(900, 1.5f);
  float rough = 0;
  render(s, 0, kSnap, 0, [&](float t) {
    const float hz = 60.0f + 14.0f * sinCycles(27.0 * t);
    rough += 0.02f * (noise.white() - rough);
    const float env = std::min(t / 0.3f, 1.0f) * std::clamp((0.38f - t) / 0.02f, 0.0f, 1.0f);
    return 0.5f * env * (0.7f + 6.0f * rough) * growlTone.low(throat.saw(hz));
  });

  noiseBurst(s, kSnap, 2200, 2.0f, 0.004f, 1.4f, noise);
  thud(s, kSnap, 220, 120, 0.03f, 0.7f);
  noiseBurst(s, kSnap, 900, 5.0f, 0.02f, 0.6f, noise);
  noiseBurst(s, kSnap + 0.03, 2600, 2.0f, 0.003f, 0.5f, noise);

  Svf churn;
  render(s, kSnap + 0.02, 0.45, 0, [&](float t) {
    churn.set(500 + 1000 * std::exp(-t / 0.15f), 0.8f);
    return 0.35f * strike(t, 0.01f, 0.12f) * churn.band(noise.white());
  });
  return finishImpact(s);
}

}  // namespace tw::sounds
