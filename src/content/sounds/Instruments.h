#pragma once
// The players our recipes share: struck, plucked and blown notes, drums, and the small events
// (bubbles, bursts, thuds) that water and impacts are made of. Each draws one event into a
// buffer at a time offset.
#include <cstddef>
#include <cstdint>

#include "content/sounds/Noise.h"
#include "content/sounds/Signal.h"

namespace tw::sounds {

struct NoteEvent {
  double at = 0;  // seconds into the buffer
  float hz = 440;
  float held = 0.2f;  // seconds the note is held (it may ring on after)
  float gain = 1;
  float pan = 0;
};

// Calls f(t) for each sample of an event of `length` seconds starting at `at` and adds the
// result, panned. f keeps its own state, so it must be called in order. On a window every
// sample of the event is made, also those outside it, so that whatever f draws from a shared
// noise source is the same in every window the event is drawn into.
template <class F>
void render(Signal& out, double at, double length, float pan, F&& f) {
  const size_t first = Signal::framesFor(at);
  const size_t n = Signal::framesFor(length);
  const Signal::Pan p = Signal::panOf(pan);
  const size_t origin = out.origin(), end = origin + out.frames();
  for (size_t i = 0; i < n && (out.isWindow() || first + i < end); ++i) {
    const float v = f(static_cast<float>(i) / kSampleRate);
    if (first + i >= origin && first + i < end) out.add(first + i - origin, v, p);
  }
}

// A frequency-modulated bell: ratio 1.4 sounds like a bell, 2 or 3 like a glassy chime.
void fmBell(Signal& out, const NoteEvent& n, float ratio, float index, float decay);
// A free-reed voice (accordion, concertina): two reeds tuned a hair apart so they shimmer.
void reed(Signal& out, const NoteEvent& n);
// A tin whistle: a near-sine with breath and a vibrato that grows as the note is held.
void whistle(Signal& out, const NoteEvent& n, Noise& noise);
// A plucked string (Karplus–Strong); stopped by the hand after `held`.
void pluck(Signal& out, const NoteEvent& n, Noise& noise, float brightness, float ringSeconds);
// A round plucked bass.
void bassPluck(Signal& out, const NoteEvent& n);
// A frame drum hit: `accent` for the low open stroke, otherwise a light tap.
void frameDrum(Signal& out, double at, float gain, bool accent, Noise& noise);
// One shake of a shaker.
void shaker(Signal& out, double at, float gain, float pan, Noise& noise);
// A bubble: a sine that rises in pitch as it dies away, the sound of water.
void bubble(Signal& out, double at, float hz, float tau, float rise, float gain, float pan = 0);
// Band-passed noise with a struck envelope.
void noiseBurst(Signal& out, double at, float centreHz, float q, float tau, float gain,
                Noise& noise, float pan = 0);
// A sine falling from `fromHz` to `toHz` while it decays: a thud, a boom, a drum body.
void thud(Signal& out, double at, float fromHz, float toHz, float tau, float gain);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float midiHz(float note);

}  // namespace tw::sounds
