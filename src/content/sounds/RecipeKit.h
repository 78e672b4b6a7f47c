#pragma once
// What the recipe files share: the instruments and the last steps of an effect.
#include "content/sounds/Envelope.h"
#include "content/sounds/Instruments.h"
#include "content/sounds/Noise.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Reverb.h"
#include "content/sounds/Signal.h"
#include "content/sounds/Svf.h"

namespace tw::sounds {

// Peak level every clip is brought to; the sound table's link volumes set how loud each
// one is heard against the others.
inline constexpr float kClipPeak = 0.89f;  // -1 dBFS

// A stereo bed whose two sides come from unrelated noise (seed and seed + 1), so it spreads
// wide. makeSide(noise, side) gives the side's generator: a callable from frame to sample.
template <class MakeSide>
Signal stereoBed(double seconds, uint64_t seed, MakeSide makeSide) {
  Signal s(2, seconds);
  for (int side = 0; side < 2; ++side) {
    Noise noise(seed + static_cast<uint64_t>(side));
    auto next = makeSide(noise, side);
    for (size_t i = 0; i < s.frames(); ++i) s.addTo(i, side, next(i));
  }
  return s;
}

// A one-shot effect: no offset, a short fade so it never ends on a click, brought to level.
PcmData finishEffect(Signal& s, float peak = kClipPeak);
// The same for an impact, soft-clipped first so its body is heard and not just its spike.
PcmData finishImpact(Signal& s, float drive = 2.5f);
// A loop: brought to level only; fading would put a dip at the seam.
PcmData finishLoop(Signal& s, float peak = kClipPeak);

}  // namespace tw::sounds
