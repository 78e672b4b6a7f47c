#pragma once
// A state-variable filter (the trapezoidal form), which stays stable and smooth when its
// cutoff moves every sample: the sweeps of splashes, surf and whooshes.
namespace tw::sounds {

class Svf {
 public:
  struct Out {
    float low, band, high;
  };

  Svf() = default;
  Svf(float cutoffHz, float q) { set(cutoffHz, q); }
  // q around 0.7 is flat; higher rings at the cutoff.
  void set(float cutoffHz, float q);
  Out process(float x);
  float low(float x) { return process(x).low; }
  float band(float x) { return process(x).band; }
  float high(float x) { return process(x).high; }

 private:
  float g_ = 0, k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace tw::sounds
