// Weather: thunder that rolls, and a bed of rain.
#include <cmath>

#include "content/sounds/RecipeKit.h"
#include "content/sounds/SoundRecipes.h"

namespace tw::sounds {

PcmData thunder() {
  // A near strike: the crack and its crackle, a boom, then the roll — a few swells of low
  // rumble, each weaker, echoing off distant hills.
  Signal s(1, 5.0);
  Noise noise(0x7E0D'0007);

  Svf crack(1200, 0.7f);
  render(s, 0, 0.4, 0,
         [&](float t) { return 0.9f * strike(t, 0.002f, 0.05f) * crack.high(noise.white()); });
  for (int i = 0; i < 20; ++i)
    noiseBurst(s, noise.uniform(0.0f, 0.35f), 3000, 1.0f, 0.003f, noise.uniform(0.3f, 0.8f), noise);
  thud(s, 0.02, 80, 40, 0.4f, 0.6f);

  struct Roll {
    float at, attack, tau, gain;
  };
  const Roll rolls[] = {{0.05f, 0.15f, 0.6f, 1.0f},
                        {0.5f, 0.25f, 0.8f, 0.8f},
                        {1.1f, 0.3f, 0.9f, 0.7f},
                        {1.8f, 0.35f, 1.0f, 0.5f},
                        {2.6f, 0.3f, 0.9f, 0.35f}};
  // The deep roll, and its grumble higher up — what a small speaker will carry.
  Svf low1(160, 0.7f), low2(160, 0.7f), grumble(450, 0.8f);
  render(s, 0, 5.0, 0, [&](float t) {
    float env = 0;
    for (const Roll& r : rolls) env += r.gain * strike(t - r.at, r.attack, r.tau);
    return env * (low2.low(low1.low(noise.brown())) + 1.5f * grumble.band(noise.pink()));
  });
  addEcho(s, 0.31, 0.35f, 0.4f);
  return finishEffect(s);
}

PcmData rain() {
  // Steady rain: a high hiss of drops too many to tell apart, a low roar of rain further off,
  // and single drops ticking nearby on either side.
  constexpr double kLoop = 6.0, kFade = 1.0;
  Signal s = stereoBed(kLoop + kFade, 0x8A10'0000, [](Noise& noise, int) {
    return [&noise, hissHigh = Svf(1500, 0.7f), hissLow = Svf(8000, 0.7f),
            roar = Svf(700, 0.7f)](size_t) mutable {
      return 0.25f * hissLow.low(hissHigh.high(noise.white())) + 0.25f * roar.low(noise.pink());
    };
  });
  Noise drops(0x8A10'00D0);
  const int count = static_cast<int>(120 * (kLoop + kFade));
  for (int i = 0; i < count; ++i)
    noiseBurst(s, drops.next() * (kLoop + kFade), drops.uniform(2500, 7000), 3.0f,
               drops.uniform(0.002f, 0.006f), drops.uniform(0.05f, 0.3f), drops,
               drops.uniform(-0.9f, 0.9f));
  for (int i = 0; i < 15 * (kLoop + kFade); ++i)
    bubble(s, drops.next() * (kLoop + kFade), drops.uniform(1800, 4000),
           drops.uniform(0.004f, 0.01f), 1.0f, drops.uniform(0.03f, 0.08f),
           drops.uniform(-0.9f, 0.9f));
  s.crossfadeLoop(kFade);
  return finishLoop(s, 0.7f);
}

}  // namespace tw::sounds
