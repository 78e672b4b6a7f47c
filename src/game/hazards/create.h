#pragma once
// Repeats its own object while the boat is still behind where it was made.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class create : public Behaviour<create> {
 public:
  // Copies stop here: a copier behind a boat that never moves would fill memory.
  static constexpr int kMaxCopies = 64;

  glm::vec3 pos{0};
  Ref<GameObject> Ship;  // template
  glm::vec3 z{0};

  void awake() override;
  void update() override;

 private:
  int copies_ = 0;
};

}  // namespace tw
