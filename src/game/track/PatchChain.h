#pragma once
// What every chain of track pieces shares: the ring of pieces, each attached to the exit of the
// one before, the exits the boat has still to pass, and the special pieces where a river
// begins or ends.
#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class EnvironmentPatch;

class PatchChain : public Component {
 public:
  Ref<GameObject> target;  // template: the boat; the chain follows its z
  std::vector<Ref<EnvironmentPatch>> patches;
  Ref<EnvironmentPatch> riverStartPatch;
  Ref<EnvironmentPatch> riverEndPatch;
  Ref<GameObject> islands;
  int patchCounter = 0;
  Ref<GameObject> lastPatchExit;
  Ref<GameObject> currentPatchExit;
  glm::vec3 environmentExit{0};
  std::deque<Ref<GameObject>> exitPatches;  // placed exits not yet current, oldest first
  int visiblePatchCount = 3;
  glm::vec3 offset{0};

 protected:
  // The oldest placed exit becomes the one the boat is sailing to.
  void CreateNewExit();
  // Lays a river's start or end piece at the end of the track; the boat's environment
  // changes where it ends. No rows go on it and the ring's counter stays.
  void placeSpecial(EnvironmentPatch& piece);
  void moveTo(float z);
  float targetZ() const;
};

}  // namespace tw
