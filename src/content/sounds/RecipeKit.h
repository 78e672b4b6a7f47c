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

// A one-shot effect: no offset, a short fade so it never ends on a click, brought to level.
PcmData finishEffect(Signal& s, float peak = kClipPeak);
// The same for an impact, soft-clipped first so its body is heard and not just its spike.
PcmData finishImpact(Signal& s, float drive = 2.5f);
// A loop: brought to level only; fading would put a dip at the seam.
PcmData finishLoop(Signal& s, float peak = kClipPeak);

}  // namespace tw::sounds
