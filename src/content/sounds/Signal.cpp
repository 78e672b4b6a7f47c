/*
 * Keeps all channels interleaved in one float vector and works on it in place: drawing and mixing
 * add to what is there, and later steps scale, filter or shorten it. The frame count is derived
 * from the vector's size, so cutting a loop is just a resize. Nothing limits the level while
 * material piles up, and toPcm converts a copy, leaving the buffer as it was.
 */
#include "content/sounds/Signal.h"

#include "content/sounds/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::sounds {

// channels_ is declared before data_, so the clamped count is already set when the buffer is
// sized.
Signal::Signal(int channels, double seconds)
    : channels_(std::clamp(channels, 1, 2)), data_(framesFor(seconds) * channels_, 0.0f) {}

Signal Signal::window(int channels, size_t firstFrame, size_t frames) {
  Signal s(channels, 0);
  s.data_.assign(frames * static_cast<size_t>(s.channels_), 0.0f);
  s.origin_ = firstFrame;
  s.window_ = true;
  return s;
}

size_t Signal::framesFor(double seconds) {
  return seconds > 0 ? static_cast<size_t>(std::llround(seconds * kSampleRate)) : 0;
}

Signal::Pan Signal::panOf(float pan) {
  // A quarter turn from hard left to hard right.
  const double turn = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) / 8.0;
  // At centre, turn is 0.125 and both gains are about 0.707, so their squares add to 1.
  return {sinCycles(turn + 0.25), sinCycles(turn)};
}

void Signal::add(size_t frame, float value, Pan pan) {
  if (frame >= frames()) return;
  if (channels_ == 1) {
    data_[frame] += value;
    return;
  }
  data_[frame * 2] += value * pan.left;
  data_[frame * 2 + 1] += value * pan.right;
}

void Signal::addTo(size_t frame, int channel, float value) {
  if (frame < frames() && channel >= 0 && channel < channels_)
    data_[frame * channels_ + channel] += value;
}

void Signal::mix(const Signal& other, double atSeconds, float gain) {
  const size_t offset = framesFor(atSeconds);
  if (offset >= frames()) return;
  const size_t n = std::min(other.frames(), frames() - offset);
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < channels_; ++c)
      data_[(offset + i) * channels_ + c] += gain * other.at(i, std::min(c, other.channels_ - 1));
}

void Signal::scale(float gain) {
  for (float& s : data_) s *= gain;
}

float Signal::peak() const {
  float p = 0;
  for (float s : data_) p = std::max(p, std::abs(s));
  return p;
}

void Signal::normalize(float targetPeak) {
  const float p = peak();
  if (p > 1e-9f) scale(targetPeak / p);
}

void Signal::fadeOut(double seconds) {
  const size_t n = std::min(framesFor(seconds), frames());
  const size_t first = frames() - n;
  // The gain falls from 1 to 1/n: over four frames it is 1, 0.75, 0.5, 0.25.
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < channels_; ++c)
      data_[(first + i) * channels_ + c] *= static_cast<float>(n - i) / n;
}

void Signal::removeDc() {
  // A gentle high-pass at ~10 Hz: drops any offset without touching what is heard.
  const float r = 1.0f - 2.0f * std::numbers::pi_v<float> * 10.0f / kSampleRate;
  for (int c = 0; c < channels_; ++c) {
    float x1 = 0, y1 = 0;
    process(c, [&](float x) {
      // A constant input makes x - x1 zero, so the output decays by r, about 0.9986, per sample.
      y1 = x - x1 + r * y1;
      x1 = x;
      return y1;
    });
  }
}

void Signal::saturate(float drive) {
  normalize(1.0f);
  // Maps an input peak of 1 back to 1 after tanh.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : data_) s = std::tanh(drive * s) * norm;
}

void Signal::removeMean() {
  for (int c = 0; c < channels_; ++c) {
    double sum = 0;
    for (size_t i = 0; i < frames(); ++i) sum += at(i, c);
    const auto mean = static_cast<float>(sum / std::max<size_t>(frames(), 1));
    process(c, [mean](float x) { return x - mean; });
  }
}

void Signal::wrapTail(double loopSeconds) {
  const size_t loop = std::min(framesFor(loopSeconds), frames());
  if (loop == 0) return;
  // Reads only past the loop and writes only inside it, so nothing is folded twice. The modulo
  // handles tails longer than the loop: with a loop of 100, frame 250 lands on 50.
  for (size_t i = loop; i < frames(); ++i)
    for (int c = 0; c < channels_; ++c)
      data_[(i % loop) * channels_ + c] += data_[i * channels_ + c];
  data_.resize(loop * channels_);
}

void Signal::crossfadeLoop(double seconds) {
  // Capped at half so the faded head and the tail it reads never overlap.
  const size_t n = std::min(framesFor(seconds), frames() / 2);
  if (n == 0) return;
  const size_t keep = frames() - n;
  // Equal-power curves: the two ends are unrelated noise, so their powers add.
  for (size_t i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / n;
    // At i = 0 the old tail dominates, so frame 0 carries on from frame keep - 1 when the loop
    // repeats.
    const float in = sinCycles(t / 4.0);
    const float out = sinCycles(t / 4.0 + 0.25);
    for (int c = 0; c < channels_; ++c) {
      float& head = data_[i * channels_ + c];
      head = head * in + data_[(keep + i) * channels_ + c] * out;
    }
  }
  data_.resize(keep * channels_);
}

PcmData Signal::toPcm() const {
  PcmData pcm;
  pcm.sampleRate = kSampleRate;
  pcm.channels = channels_;
  pcm.samples = PcmData::toInt16(data_);
  return pcm;
}

}  // namespace tw::sounds
