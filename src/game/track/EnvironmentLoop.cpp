/*
 * Hands the track along a ring of generators: starting puts the current one at the target's z, and
 * each later switch turns it off and wakes the next at the z it had reached.
 */
#include "game/track/EnvironmentLoop.h"

#include "game/track/EnvironmentGenerator.h"

namespace tw {

namespace {
void placeAt(EnvironmentGenerator& g, float z) {
  glm::vec3 p = g.transform().position();
  p.z = z;
  g.transform().setPosition(p);
  g.gameObject().setActive(true);
}
}  // namespace

EnvironmentGenerator* EnvironmentLoop::current() const {
  if (counter < 0 || counter >= static_cast<int>(generators.size())) return nullptr;
  return generators[static_cast<size_t>(counter)].get();
}

void EnvironmentLoop::start() {
  if (EnvironmentGenerator* g = current(); g && target)
    placeAt(*g, target->transform().position().z);
}

void EnvironmentLoop::NextEnvironment() {
  EnvironmentGenerator* old = current();
  if (!old || generators.empty()) return;
  old->gameObject().setActive(false);
  const float z = old->transform().position().z;
  // Wraps from the last to the first: with 3 generators, 2 goes to 0.
  counter = (counter + 1) % static_cast<int>(generators.size());
  if (EnvironmentGenerator* g = current()) placeAt(*g, z);
}

}  // namespace tw
