// Water: the two scenery beds (open sea, river), the splash and the boat going down.
#include <cmath>

#include "content/sounds/RecipeKit.h"
#include "content/sounds/SoundRecipes.h"

namespace tw::sounds {
namespace {

// Random bubbles over a stretch of time: the texture of moving water.
struct BubbleField {
  double from, to;
  int count;
  float lowHz, highHz;
  float minTau, maxTau;
  float minGain, maxGain;
};

void scatterBubbles(Signal& s, const BubbleField& f, Noise& noise) {
  for (int i = 0; i < f.count; ++i) {
    const double at = f.from + noise.next() * (f.to - f.from);
    // Pitch spread evenly in octaves, as bubble sizes are.
    const float hz = f.lowHz * std::pow(f.highHz / f.lowHz, noise.uniform(0, 1));
    bubble(s, at, hz, noise.uniform(f.minTau, f.maxTau), noise.uniform(0.6f, 1.4f),
           noise.uniform(f.minGain, f.maxGain), noise.uniform(-0.8f, 0.8f));
  }
}

}  // namespace

PcmData seaAmbience() {
  // Open sea: waves roll in twice in the 8 s loop, a low wash whose brightness rises with each
  // swell and a hiss of foam on the crest; the right side lags the left a little, so the water
  // spreads around the listener. The swells repeat exactly each loop; the noise is cross-faded.
  constexpr double kLoop = 8.0, kFade = 1.0;
  Signal s = stereoBed(kLoop + kFade, 0x5EA0'0000, [](Noise& noise, int side) {
    return [&noise, wash = Svf(), foam = Svf(), lag = side == 0 ? 0.0f : 0.6f](size_t i) mutable {
      const float t = static_cast<float>(Signal::secondsOf(i)) - lag;
      const float wave = 0.5f + 0.5f * sinCycles(t / 4.0 - 0.25);
      const float swell = wave * wave * (0.85f + 0.15f * sinCycles(t / 8.0));
      if (i % 16 == 0) {
        wash.set(500 + 1500 * swell, 0.6f);
        foam.set(1800 + 1500 * swell, 0.8f);
      }
      const float low =
          wash.low(0.3f * noise.brown() + 2.0f * noise.pink()) * (0.35f + 0.65f * swell);
      return low + foam.band(noise.pink()) * 1.2f * swell * swell * swell;
    };
  });
  s.crossfadeLoop(kFade);
  return finishLoop(s, 0.8f);
}

PcmData riverAmbience() {
  // A river over stones: a steady mid-band rush, a low body, and the gurgle of many small
  // bubbles scattered left and right.
  constexpr double kLoop = 6.0, kFade = 1.0;
  Signal s = stereoBed(kLoop + kFade, 0x817E'0000, [](Noise& noise, int) {
    return [&noise, rush = Svf(1200, 0.5f), sparkle = Svf(3200, 1.0f), body = Svf(150, 0.7f),
            wobble = 0.0f](size_t) mutable {
      wobble += 0.0004f * (noise.white() - wobble);
      const float level = 0.3f + 8.0f * std::abs(wobble);
      const float n = noise.pink();
      return level * (rush.band(n) + 0.3f * sparkle.band(n)) + 0.08f * body.low(noise.brown());
    };
  });
  Noise noise(0x817E'00B0);
  scatterBubbles(s, {0, kLoop + kFade, 200, 450, 1500, 0.008f, 0.03f, 0.06f, 0.22f}, noise);
  s.crossfadeLoop(kFade);
  return finishLoop(s, 0.8f);
}

PcmData splash() {
  // Something heavy hits the water: a sploosh whose band drops as the water closes, a thump,
  // the spray, then bubbles and falling drops.
  Signal s(1, 1.3);
  Noise noise(0x5A1A'0005);
  Svf body, spray;
  spray.set(4000, 0.7f);
  render(s, 0, 0.9, 0, [&](float t) {
    body.set(400 + 2100 * std::exp(-t / 0.12f), 0.7f);
    const float sploosh = strike(t, 0.003f, 0.12f) * body.band(noise.white());
    const float mist =
        t > 0.02f ? 0.35f * strike(t - 0.02f, 0.01f, 0.18f) * spray.high(noise.white()) : 0;
    return sploosh + mist;
  });
  thud(s, 0, 120, 60, 0.05f, 0.5f);
  scatterBubbles(s, {0.05, 0.7, 18, 300, 1400, 0.01f, 0.04f, 0.15f, 0.35f}, noise);
  scatterBubbles(s, {0.25, 1.1, 10, 1200, 2600, 0.006f, 0.015f, 0.05f, 0.12f}, noise);
  return finishImpact(s, 1.5f);
}

PcmData sinking() {
  // The boat goes down: a sad glide falls under gurgles whose pitch sinks with it, and the
  // water closes over, darker and darker.
  constexpr double kLength = 2.8;
  Signal s(1, kLength);
  Noise noise(0x5111'0006);

  double phase = 0;
  Svf soft(900, 0.7f);
  render(s, 0, 2.6, 0, [&](float t) {
    const float hz = 330.0f * std::pow(0.25f, t / 2.6f) * (1.0f + 0.04f * sinCycles(6.0 * t));
    phase += hz / kSampleRate;
    const float env = std::min(t / 0.1f, 1.0f) * std::clamp((2.6f - t) / 0.4f, 0.0f, 1.0f);
    return 0.25f * env * soft.low(sinCycles(phase));
  });

  Svf water;
  render(s, 0, kLength, 0, [&](float t) {
    water.set(1500 * std::pow(0.1f, t / static_cast<float>(kLength)), 0.7f);
    const float env = std::min(t / 0.2f, 1.0f) * (1.0f - t / static_cast<float>(kLength));
    return 0.5f * env * water.low(noise.brown());
  });

  for (int i = 0; i < 45; ++i) {
    const float k = static_cast<float>(i) / 45;
    const double at = 2.4 * k * k + noise.uniform(0, 0.05f);  // thinning out as it sinks
    const float hz =
        900 * std::pow(0.2f, static_cast<float>(at) / 2.4f) * noise.uniform(0.8f, 1.2f);
    bubble(s, at, hz, noise.uniform(0.02f, 0.05f), 0.8f, 0.3f * (1 - 0.5f * k));
  }
  for (int i = 0; i < 6; ++i)
    bubble(s, noise.uniform(0.3f, 2.0f), noise.uniform(120, 250), 0.06f, 0.5f, 0.35f);
  return finishEffect(s);
}

}  // namespace tw::sounds
