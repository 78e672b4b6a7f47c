#pragma once
// CPU particle effects: emission over time and in bursts, lifetime, velocity, colour over
// life and size. Simulation only; the renderer reads particles() and draws billboards.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

struct Particle {
  glm::vec3 position{0};  // world space (or local to the emitter when !worldSpace)
  glm::vec3 velocity{0};
  glm::vec4 color{1};     // current colour, after colour over life
  float size = 1;         // current size in world units
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  // Emitter settings (template values) are declared by the implementation below these.
  bool worldSpace = true;

  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
};

}  // namespace tw
