#pragma once
// A small room for the sounds: parallel damped combs into series all-passes (the classic
// Schroeder–Moorer layout), left and right tuned apart so stereo material opens up.
#include <vector>

#include "content/sounds/Signal.h"
#include "content/sounds/Svf.h"

namespace tw::sounds {

class Reverb {
 public:
  // room 0..1 (longer tail), damping 0..1 (darker tail).
  Reverb(float room, float damping, int channel);

  float process(float in);

  // Adds the room's answer to the buffer at `wet`; the dry sound stays as it is. Leave a
  // second or so of silence at the end for the tail.
  static void addTo(Signal& signal, float room, float damping, float wet);

  // The same room fed a buffer at a time: consecutive windows of one rendering come out as
  // addTo would make the whole.
  class Room {
   public:
    Room(int channels, float room, float damping, float wet);
    void addTo(Signal& signal) { addTo(signal, 0, signal.frames()); }
    // Frames [first, first + count) of the buffer, continuing from the frames fed before.
    void addTo(Signal& signal, size_t first, size_t count);

   private:
    std::vector<Reverb> sides_;
    Svf send_;
    float wet_;
  };

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
  };

  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  float feedback_;
  float damp_;
};

// A feedback delay line mixed into the buffer: the rolling repeats of thunder in the hills.
void addEcho(Signal& signal, double delaySeconds, float feedback, float wet);

}  // namespace tw::sounds
