#pragma once
// The one random generator of the simulation. Seeded, platform independent (no rand(), no
// random_device), so the same seed gives the same run everywhere.
#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace tw {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint32_t nextU32();
  // Uniform integer in [min, max): the upper bound is never drawn. Returns min when max <= min.
  int range(int min, int max);
  // Uniform real in [min, max], both bounds included.
  float range(float min, float max);
  // Uniform real in [0, 1], both bounds included.
  float value();
  glm::vec3 insideUnitSphere();

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace tw
