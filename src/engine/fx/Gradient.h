#pragma once
// A colour over a 0…1 span (a particle's life): straight blends between keys, the first and
// last colours held outside them. No keys is plain white, which leaves a colour unchanged.
#include <initializer_list>
#include <vector>

#include <glm/vec4.hpp>

namespace tw {

struct GradientKey {
  float time = 0;
  glm::vec4 color{1};
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::initializer_list<GradientKey> keys);

  glm::vec4 evaluate(float t) const;
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<GradientKey> keys_;  // sorted by time
};

}  // namespace tw
