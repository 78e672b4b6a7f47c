#pragma once
// Envelope shapes, as functions of time since the note began.
namespace tw::sounds {

struct Adsr {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.8f;
  float release = 0.1f;

  // Level at t seconds for a note held for `held` seconds; zero once the release is over.
  float at(float t, float held) const;
  // How long the note sounds, release included.
  float length(float held) const { return held + release; }
};

// exp(-t / tau) with a short linear attack, the shape of anything struck or plucked.
float strike(float t, float attack, float tau);

// The same shape stepped one sample at a time, a multiply instead of an exp per sample: for the
// players that sound hundreds of notes.
class Strike {
 public:
  Strike(float attack, float tau);
  float next() {
    float v;
    if (n_ < attackSamples_) {
      v = static_cast<float>(n_++) / static_cast<float>(attackSamples_);
    } else {
      v = level_;
      level_ *= factor_;
    }
    return v;
  }

 private:
  int attackSamples_;
  int n_ = 0;
  float level_ = 1;
  float factor_;
};

}  // namespace tw::sounds
