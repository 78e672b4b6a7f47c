#pragma once
// A float sample buffer that recipes draw into, mono or stereo at the game's sound rate, with
// the few whole-buffer steps every recipe ends with: normalising, fades, and turning a
// rendering into a loop that has no seam.
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tw::sounds {

inline constexpr int kSampleRate = 44100;

class Signal {
 public:
  Signal(int channels, double seconds);
  // A piece of a longer rendering: `frames` frames from `firstFrame` on. Events are drawn at
  // their times in the whole rendering and land here where they overlap it, so a long piece of
  // music can be made a window at a time without holding all of it.
  static Signal window(int channels, size_t firstFrame, size_t frames);

  static size_t framesFor(double seconds);
  static double secondsOf(size_t frames) { return static_cast<double>(frames) / kSampleRate; }

  int channels() const { return channels_; }
  // The frame of the whole rendering this buffer starts at (0 unless it is a window).
  size_t origin() const { return origin_; }
  bool isWindow() const { return window_; }
  size_t frames() const { return data_.size() / static_cast<size_t>(channels_); }
  double seconds() const { return secondsOf(frames()); }
  const std::vector<float>& samples() const { return data_; }
  float at(size_t frame, int channel = 0) const { return data_[frame * channels_ + channel]; }

  // Left and right gains of a position (-1 left … +1 right), equal power.
  struct Pan {
    float left, right;
  };
  static Pan panOf(float pan);

  // Adds a mono value at a frame; in stereo it is panned. Frames past the end are ignored, so
  // a note may run off the buffer.
  void add(size_t frame, float value, Pan pan);
  void add(size_t frame, float value, float pan = 0) { add(frame, value, panOf(pan)); }
  void addTo(size_t frame, int channel, float value);
  // Mixes another buffer in at a time offset; mono into stereo lands on both sides.
  void mix(const Signal& other, double atSeconds, float gain = 1);
  // Replaces every sample through f(sample, channel); filters run this way.
  template <class F>
  void process(int channel, F&& f) {
    for (size_t i = 0; i < frames(); ++i) {
      float& s = data_[i * channels_ + channel];
      s = f(s);
    }
  }

  void scale(float gain);
  float peak() const;
  // Scales to the given peak; a silent buffer stays silent.
  void normalize(float targetPeak);
  void fadeOut(double seconds);
  void removeDc();
  // Soft-clips through tanh after bringing the peak to 1: louder and grittier for the same
  // peak, which suits impacts whose short spikes would otherwise set the level.
  void saturate(float drive);
  // Takes each channel's mean out: a loop's offset goes without a filter's start-up at the seam.
  void removeMean();
  // Folds everything past `loopSeconds` back onto the start and cuts there: what still rings at
  // the loop's end is heard at its start, as it would be when the loop plays again. For
  // material made of events (notes, clicks, drops).
  void wrapTail(double loopSeconds);
  // Cross-fades the last `seconds` into the start and cuts them off, so a loop of continuous
  // noise has no seam. The buffer gets that much shorter.
  void crossfadeLoop(double seconds);

  PcmData toPcm() const;

 private:
  int channels_;
  std::vector<float> data_;
  size_t origin_ = 0;
  bool window_ = false;
};

}  // namespace tw::sounds
