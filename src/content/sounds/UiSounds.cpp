// Interface sounds: the button click, the quiz answers and the reward wheel's ratchet.
#include "content/sounds/RecipeKit.h"
#include "content/sounds/SoundRecipes.h"

namespace tw::sounds {

PcmData buttonClick() {
  // A soft wooden tok rather than a hard tick: it is heard on every button of every screen.
  Signal s(1, 0.08);
  Noise noise(0xB077'0001);
  thud(s, 0, 1500, 950, 0.012f, 1.0f);
  noiseBurst(s, 0, 3000, 0.9f, 0.003f, 0.25f, noise);
  return finishEffect(s);
}

PcmData correctAnswer() {
  // A rising D major arpeggio of glassy chimes; the top note rings.
  Signal s(1, 1.6);
  constexpr float kNotes[] = {74, 78, 81, 86};
  for (int i = 0; i < 4; ++i) {
    const bool top = i == 3;
    fmBell(s, {0.085 * i, midiHz(kNotes[i]), 0, top ? 1.0f : 0.8f}, 2.0f, 1.3f, top ? 0.3f : 0.14f);
  }
  fmBell(s, {0.255, midiHz(98), 0, 0.18f}, 3.0f, 0.6f, 0.12f);  // a glint above the top note
  Reverb::addTo(s, 0.3f, 0.5f, 0.35f);
  return finishEffect(s);
}

PcmData wrongAnswer() {
  // Two low buzzes, the second lower and longer: "uh-uh".
  Signal s(1, 0.75);
  const auto buzz = [&s](double at, float hz, float held) {
    const Adsr env{0.01f, 0.05f, 0.85f, 0.06f};
    Oscillator a, b(0.4);
    Svf tone(1400, 0.9f);
    render(s, at, env.length(held), 0,
           [&](float t) { return env.at(t, held) * tone.low(a.saw(hz) + b.saw(hz * 1.025f)); });
  };
  buzz(0.0, 110, 0.2f);
  buzz(0.27, 98, 0.38f);
  return finishEffect(s);
}

PcmData spinRatchet() {
  // The wheel's pegs against the pointer: twelve ticks to a 0.96 s loop. Every tick dies long
  // before the next, so the loop's seam is one more gap between ticks.
  constexpr int kTicks = 12;
  constexpr double kPeriod = 0.08;
  Signal s(1, kTicks * kPeriod + 0.1);
  Noise noise(0x5714'0001);
  for (int k = 0; k < kTicks; ++k) {
    const double at = k * kPeriod;
    noiseBurst(s, at, 2800 + noise.uniform(-150, 150), 6.0f, 0.006f, noise.uniform(0.8f, 1.0f),
               noise);
    thud(s, at, 900, 650, 0.008f, 0.35f);
    noiseBurst(s, at + 0.0015, 6000, 0.7f, 0.002f, 0.3f, noise);
  }
  s.wrapTail(kTicks * kPeriod);
  return finishLoop(s);
}

}  // namespace tw::sounds
