#pragma once
// A sound made a piece at a time, in order, as it plays: the minute-long music, whose whole
// would be megabytes for a mixer that only ever needs the next few seconds. Every playing gives
// the same samples, piece for piece.
//
// A StreamedSound is what a streamed clip holds once it is made (whatever had to be found in a
// first pass: a level, the start of a loop); each AudioStream is one playing of it from the
// first frame. Samples are interleaved 16-bit, mono or stereo.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // The next piece, whole frames. After the loop's last frame the loop begins again, so a
  // stream never ends; a loop always ends where a piece does, so a mixer that counts frames
  // knows where to stop a sound that does not loop. Long pieces may ask
  // AudioClip::cancelRequested between their parts and return early: what a cancelled
  // stream gives is never heard.
  virtual std::vector<int16_t> next() = 0;
};

class StreamedSound {
 public:
  virtual ~StreamedSound() = default;
  virtual int sampleRate() const = 0;
  virtual int channels() const = 0;
  // Frames in one loop.
  virtual size_t frames() const = 0;
  // A new playing from the first frame. Any number may run at once, each on its own thread.
  virtual std::unique_ptr<AudioStream> open() const = 0;
};

}  // namespace tw
