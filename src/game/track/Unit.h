#pragma once
// A lane unit: what a spawner may place in a row of the track, described on its template.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/track/Environment.h"

namespace tw {

// One slot per lane of a row; true once taken.
using RowSlots = std::array<bool, 3>;

class Unit : public Behaviour<Unit> {
 public:
  static constexpr int kLaneCount = 3;

  std::string name = "unnamed";  // "MedicalKit" is only placed below full health
  float probability = 1;
  int laneSize = 1;                  // adjacent lanes covered, starting at its lane
  std::vector<int> lanes;            // lanes it may start in
  std::vector<glm::vec3> positions;  // x and y per lane, indexed by lane number
  Environment environments = Environment::None;
  // Kept on the template: z of the row where this unit was placed last.
  float currentPositionZ = std::numeric_limits<float>::lowest();
  float sameUnitDifference = 100;

  void FillSlot(int lane, RowSlots& slots) const;
  bool IsLaneApplicable(int lane, const RowSlots& slots) const;
  bool IsEnvironmentSupport(Environment environment) const;
  // Where the unit stands when it starts in `lane` (its z is the row's).
  glm::vec3 positionFor(int lane) const;
};

}  // namespace tw
