#include "content/sounds/Reverb.h"

#include <algorithm>
#include <array>

#include "content/sounds/Svf.h"

namespace tw::sounds {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes never line up.
constexpr std::array<size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllpasses = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;

}  // namespace

Reverb::Reverb(float room, float damping, int channel)
    : feedback_(0.7f + 0.28f * room), damp_(0.4f * damping) {
  const size_t spread = channel == 1 ? kStereoSpread : 0;
  for (size_t n : kCombs) combs_.push_back(Comb{std::vector<float>(n + spread, 0.0f)});
  for (size_t n : kAllpasses) allpasses_.push_back(Allpass{std::vector<float>(n + spread, 0.0f)});
}

float Reverb::process(float in) {
  const float x = in * 0.015f;
  float out = 0;
  for (Comb& c : combs_) {
    const float y = c.line[c.pos];
    c.store = y * (1 - damp_) + c.store * damp_;
    c.line[c.pos] = x + c.store * feedback_;
    if (++c.pos == c.line.size()) c.pos = 0;
    out += y;
  }
  for (Allpass& a : allpasses_) {
    const float buffered = a.line[a.pos];
    a.line[a.pos] = out + buffered * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    out = buffered - out;
  }
  return out;
}

Reverb::Room::Room(int channels, float room, float damping, float wet)
    : send_(300, 0.7f), wet_(wet) {
  for (int c = 0; c < channels; ++c) sides_.emplace_back(room, damping, c);
}

void Reverb::Room::addTo(Signal& signal, size_t first, size_t count) {
  // Both sides hear the sum, so a sound panned hard still fills the room. The bass stays out
  // of the room: a low tail only muddies, and small speakers cannot play it anyway.
  const int channels = std::min(signal.channels(), static_cast<int>(sides_.size()));
  const size_t end = std::min(signal.frames(), first + count);
  for (size_t i = first; i < end; ++i) {
    float in = 0;
    for (int c = 0; c < channels; ++c) in += signal.at(i, c);
    in = send_.high(in / static_cast<float>(channels));
    for (int c = 0; c < channels; ++c) signal.addTo(i, c, wet_ * sides_[c].process(in));
  }
}

void Reverb::addTo(Signal& signal, float room, float damping, float wet) {
  Room(signal.channels(), room, damping, wet).addTo(signal);
}

void addEcho(Signal& signal, double delaySeconds, float feedback, float wet) {
  const size_t delay = Signal::framesFor(delaySeconds);
  if (delay == 0) return;
  for (int c = 0; c < signal.channels(); ++c) {
    std::vector<float> line(delay, 0.0f);
    size_t pos = 0;
    signal.process(c, [&](float x) {
      const float echoed = line[pos];
      line[pos] = x + echoed * feedback;
      if (++pos == delay) pos = 0;
      return x + wet * echoed;
    });
  }
}

}  // namespace tw::sounds
