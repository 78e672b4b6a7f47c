// Pickups and powers: coins, the coin bonus, the special power and the thunder strike.
#include <cmath>

#include "content/sounds/RecipeKit.h"
#include "content/sounds/SoundRecipes.h"

namespace tw::sounds {

PcmData coinChime() {
  // Two bright chimes a fourth apart, the second ringing: short enough for a run of coins.
  Signal s(1, 0.6);
  fmBell(s, {0.0, midiHz(88), 0, 0.7f}, 3.0f, 1.0f, 0.07f);
  fmBell(s, {0.065, midiHz(93), 0, 0.9f}, 3.0f, 1.2f, 0.16f);
  fmBell(s, {0.065, midiHz(105), 0, 0.15f}, 2.0f, 0.5f, 0.08f);
  Reverb::addTo(s, 0.2f, 0.4f, 0.25f);
  return finishEffect(s);
}

PcmData moreCoins() {
  // A cascade of coin chimes up a pentatonic run, a jingle of the pile, and a chord to land on.
  Signal s(1, 1.4);
  Noise noise(0xC014'0002);
  constexpr float kRun[] = {86, 88, 90, 93, 95, 98, 100};
  for (int i = 0; i < 7; ++i)
    fmBell(s, {0.055 * i + noise.uniform(0, 0.01f), midiHz(kRun[i]), 0, 0.6f}, 3.0f, 1.0f, 0.1f);
  for (float n : {86.0f, 90.0f, 93.0f}) fmBell(s, {0.42, midiHz(n), 0, 0.45f}, 3.0f, 0.9f, 0.28f);
  for (int i = 0; i < 24; ++i)
    noiseBurst(s, noise.uniform(0.0f, 0.6f), noise.uniform(5000, 7500), 8.0f, 0.004f,
               noise.uniform(0.05f, 0.15f), noise);
  Reverb::addTo(s, 0.35f, 0.4f, 0.3f);
  return finishEffect(s);
}

namespace {

// A whoosh of pink noise whose band climbs from `fromHz` to `toHz` over `length` seconds,
// swelling as it goes.
void risingWhoosh(Signal& s, double at, double length, float fromHz, float toHz, float gain,
                  Noise& noise) {
  Svf band;
  render(s, at, length, 0, [&](float t) {
    const float k = static_cast<float>(t / length);
    band.set(fromHz * std::pow(toHz / fromHz, k), 1.2f);
    return gain * k * k * band.band(noise.pink());
  });
}

}  // namespace

PcmData specialPower() {
  // A magical swell: a shimmering D major chord rises with a whoosh and a run of sparkles.
  Signal s(1, 2.0);
  Noise noise(0x5B90'0003);
  const float pad[] = {midiHz(62), midiHz(69), midiHz(76), midiHz(78)};
  render(s, 0, 1.8, 0, [&](float t) {
    const float rise = sinCycles(t / 1.2 / 4);
    const float swell = t < 1.2f ? rise * rise : std::exp(-(t - 1.2f) / 0.25f);
    const float shimmer = 1.0f + 0.25f * sinCycles(7.0 * t);
    float v = 0;
    for (float hz : pad) v += sinCycles(hz * t);
    return 0.18f * swell * shimmer * v;
  });
  risingWhoosh(s, 0, 1.25, 400, 5000, 0.8f, noise);
  constexpr float kSparkles[] = {81, 83, 86, 88, 90, 93, 95, 98, 100, 102};
  for (int i = 0; i < 10; ++i)
    fmBell(s, {0.3 + 0.09 * i, midiHz(kSparkles[i]), 0, 0.22f + 0.02f * i}, 2.0f, 0.8f, 0.1f);
  Reverb::addTo(s, 0.6f, 0.3f, 0.45f);
  return finishEffect(s);
}

PcmData thunderStrikePower() {
  // The thunder strike: a charge that winds up for a second, then the bolt — a crack, a
  // falling zap, a boom and a short rumble.
  constexpr double kStrike = 1.0;
  Signal s(1, 2.6);
  Noise noise(0x7A0E'0004);

  double phase = 0;
  render(s, 0, kStrike, 0, [&](float t) {
    const float k = static_cast<float>(t / kStrike);
    const float hz = 220.0f * std::pow(4.0f, k);
    phase += hz / kSampleRate;
    const float mod = (1.0f + 2.0f * k) * sinCycles(1.5 * phase);
    return 0.35f * k * k * sinCycles(phase + mod / 6.2831853f);
  });
  risingWhoosh(s, 0, kStrike, 300, 6000, 0.7f, noise);

  Svf crackFilter(1500, 0.7f);
  render(s, kStrike, 0.3, 0,
         [&](float t) { return strike(t, 0.001f, 0.04f) * crackFilter.high(noise.white()); });
  Oscillator zap;
  render(s, kStrike, 0.18, 0, [&](float t) {
    return 0.5f * strike(t, 0.001f, 0.06f) *
           zap.saw(2500.0f * std::pow(120.0f / 2500.0f, t / 0.15f));
  });
  thud(s, kStrike, 60, 35, 0.35f, 0.5f);
  Svf rumbleFilter(500, 0.7f);
  render(s, kStrike, 1.6, 0, [&](float t) {
    return strike(t, 0.02f, 0.6f) * rumbleFilter.low(0.5f * noise.brown() + noise.pink());
  });
  for (int i = 0; i < 25; ++i)
    noiseBurst(s, kStrike + noise.uniform(0.0f, 0.3f), noise.uniform(2000, 5000), 1.0f, 0.002f,
               noise.uniform(0.2f, 0.6f), noise);
  Reverb::addTo(s, 0.7f, 0.4f, 0.4f);
  return finishImpact(s, 1.5f);
}

}  // namespace tw::sounds
