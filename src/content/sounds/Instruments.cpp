/*
 * Synthesises single notes, drum hits and noise events, adding each to a signal that may already
 * hold others. A player sets up its envelopes, filters and phases as locals, then passes render a
 * lambda that advances them one step per sample, so the samples must be made in order. Noise comes
 * from the caller's generator, so changing the order of noisy players changes what each one draws.
 * Struck sounds mostly run for six decay times, where the envelope is down to about 0.25%.
 */
#include "content/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/sounds/Envelope.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Svf.h"

namespace tw::sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

}  // namespace

float midiHz(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void fmBell(Signal& out, const NoteEvent& n, float ratio, float index, float decay) {
  const double fc = n.hz, fm = n.hz * ratio;
  // The modulation dies 2.5 times faster than the loudness, so the strike is rich in overtones and
  // the tail nears a plain sine.
  Strike env(0.0015f, decay), brightness(0, decay * 0.4f);
  render(out, n.at, decay * 6.0, n.pan, [&](float t) {
    const float mod = index * brightness.next() * sinCycles(fm * t);
    // The index is in radians while sinCycles counts whole cycles, hence the division: an index of
    // 3 swings the phase by 0.48 of a cycle.
    return n.gain * env.next() * sinCycles(fc * t + mod / kTau);
  });
}

void reed(Signal& out, const NoteEvent& n) {
  const Adsr env{0.02f, 0.12f, 0.8f, 0.07f};
  Oscillator a1, a2, b1(0.31), b2(0.31);
  Svf tone;
  tone.set(std::min(n.hz * 5.0f, 4200.0f), 0.8f);
  // At 440 Hz the second reed sounds at about 441.5 Hz, a slow beat of some 1.5 a second.
  const float detuned = n.hz * 1.0035f;
  render(out, n.at, env.length(n.held), n.pan, [&](float t) {
    const float reedA = 0.6f * a1.pulse(n.hz, 0.38f) + 0.4f * a2.saw(n.hz);
    const float reedB = 0.6f * b1.pulse(detuned, 0.38f) + 0.4f * b2.saw(detuned);
    return n.gain * env.at(t, n.held) * tone.low(0.5f * (reedA + reedB));
  });
}

void whistle(Signal& out, const NoteEvent& n, Noise& noise) {
  const Adsr env{0.035f, 0.1f, 0.85f, 0.08f};
  Svf breath;
  breath.set(n.hz * 1.5f, 1.5f);
  double phase = 0;
  render(out, n.at, env.length(n.held), n.pan, [&](float t) {
    // Vibrato is absent for the first 0.12 s, then widens to 0.6% of the pitch by 0.32 s.
    const float depth = 0.006f * std::clamp((t - 0.12f) / 0.2f, 0.0f, 1.0f);
    phase += n.hz * (1.0f + depth * sinCycles(5.5 * t)) / kSampleRate;
    const float tone =
        sinCycles(phase) + 0.1f * sinCycles(2 * phase) + 0.03f * sinCycles(3 * phase);
    return n.gain * env.at(t, n.held) * (tone + 0.06f * breath.band(noise.white()));
  });
}

void pluck(Signal& out, const NoteEvent& n, Noise& noise, float brightness, float ringSeconds) {
  // The loop's delay is the period: whole samples plus a fraction taken by an all-pass.
  const double period = static_cast<double>(kSampleRate) / n.hz - 0.5;
  size_t length = static_cast<size_t>(std::floor(period));
  double fraction = period - static_cast<double>(length);
  // A fraction near zero would push the all-pass coefficient towards 1, where it rings, so a whole
  // sample is borrowed from the line: 100.05 becomes 99 and 1.05.
  if (fraction < 0.1 && length > 2) {
    --length;
    fraction += 1.0;
  }
  const float c = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
  // The loss per trip round the loop that leaves a thousandth after `ringSeconds`: 200 Hz for 2 s
  // is 400 trips at about 0.983 each. The averaging below dulls high partials sooner.
  const float rho = std::pow(0.001f, 1.0f / (n.hz * ringSeconds));
  std::vector<float> line(std::max<size_t>(length, 2));
  float smooth = 0;
  // One-pole smoothing of the starting noise: a brightness of 1 keeps it white, smaller values
  // give a softer pluck.
  for (float& s : line) s = smooth += brightness * (noise.white() - smooth);

  size_t pos = 0;
  float previous = 0, apIn = 0, apOut = 0;
  const float choke = 0.02f;
  render(out, n.at, n.held + choke, n.pan, [&](float t) {
    const float y = line[pos];
    const float averaged = 0.5f * (y + previous) * rho;
    previous = y;
    // Needs the previous input, so `apIn` is replaced only afterwards. The result overwrites the
    // slot just read, which comes round again one line length later.
    apOut = c * (averaged - apOut) + apIn;
    apIn = averaged;
    line[pos] = apOut;
    if (++pos == line.size()) pos = 0;
    const float hand = t < n.held ? 1.0f : std::max(0.0f, 1.0f - (t - n.held) / choke);
    return n.gain * hand * y;
  });
}

void bassPluck(Signal& out, const NoteEvent& n) {
  const float release = 0.03f;
  Strike env(0.004f, 0.45f);
  render(out, n.at, n.held + release, n.pan, [&](float t) {
    const double p = n.hz * t;
    // Strong upper partials: a phone speaker plays the bass line through them.
    const float tone =
        sinCycles(p) + 0.5f * sinCycles(2 * p) + 0.25f * sinCycles(3 * p) + 0.1f * sinCycles(4 * p);
    const float hand = t < n.held ? 1.0f : std::max(0.0f, 1.0f - (t - n.held) / release);
    return n.gain * hand * env.next() * tone;
  });
}

void frameDrum(Signal& out, double at, float gain, bool accent, Noise& noise) {
  const float low = accent ? 62.0f : 105.0f;
  const float bodyTau = accent ? 0.16f : 0.06f;
  Svf skin;
  skin.set(accent ? 900.0f : 1800.0f, 0.7f);
  double phase = 0;
  Strike sweep(0, 0.03f), bodyEnv(0.001f, bodyTau), slapEnv(0.0005f, 0.012f);
  render(out, at, accent ? 0.8 : 0.35, 0, [&](float) {
    // The pitch drops 80 Hz as the skin settles, from 142 to 62 Hz on an accent. Adding up phase
    // keeps the wave continuous while the frequency moves.
    phase += (low + 80.0f * sweep.next()) / kSampleRate;
    const float body = sinCycles(phase) * bodyEnv.next();
    const float slap = skin.low(noise.white()) * slapEnv.next();
    return gain * (body + (accent ? 0.5f : 0.9f) * slap);
  });
}

void shaker(Signal& out, double at, float gain, float pan, Noise& noise) {
  Svf hiss;
  hiss.set(6500.0f, 0.7f);
  Strike env(0.008f, 0.025f);
  render(out, at, 0.12, pan, [&](float) { return gain * env.next() * hiss.high(noise.white()); });
}

void bubble(Signal& out, double at, float hz, float tau, float rise, float gain, float pan) {
  double phase = 0;
  Strike env(0.0006f, tau);
  render(out, at, tau * 6.0f, pan, [&](float t) {
    // With hz 500 and rise 0.2 the pitch is 600 Hz after one tau and 1100 Hz at the event's end.
    phase += hz * (1.0f + rise * t / tau) / kSampleRate;
    return gain * env.next() * sinCycles(phase);
  });
}

void noiseBurst(Signal& out, double at, float centreHz, float q, float tau, float gain,
                Noise& noise, float pan) {
  Svf band;
  band.set(centreHz, q);
  Strike env(0.0005f, tau);
  render(out, at, tau * 6.0f, pan,
         [&](float) { return gain * env.next() * band.band(noise.white()); });
}

void thud(Signal& out, double at, float fromHz, float toHz, float tau, float gain) {
  double phase = 0;
  // The sweep is quicker than the fade, so the pitch nears `toHz` while still audible: 140 to 60
  // Hz with tau 0.08 is at about 89 Hz after 28 ms.
  Strike sweep(0, tau * 0.35f), env(0.001f, tau);
  render(out, at, tau * 6.0f, 0, [&](float) {
    phase += (toHz + (fromHz - toHz) * sweep.next()) / kSampleRate;
    return gain * env.next() * sinCycles(phase);
  });
}

}  // namespace tw::sounds
