/*
 * Sorts its keys once at construction, so each evaluation only has to find the surrounding pair
 * and blend their colours.
 */
#include "engine/fx/Gradient.h"

#include <glm/common.hpp>

#include "engine/anim/Keyframes.h"

namespace tw {

Gradient::Gradient(std::initializer_list<GradientKey> keys) : keys_(keys) {
  sortKeys(keys_);
}

glm::vec4 Gradient::evaluate(float t) const {
  if (keys_.empty()) return glm::vec4(1);
  const KeySpan s = keySpan(keys_, t);
  return glm::mix(keys_[s.from].color, keys_[s.to].color, s.u);
}

}  // namespace tw
