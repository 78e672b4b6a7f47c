#include "game/track/Unit.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tw {

namespace {
// The lanes every placement shares: left, middle, right.
constexpr float kLaneX[Unit::kLaneCount] = {-6, 0, 6};
}  // namespace

void Unit::FillSlot(int lane, RowSlots& slots) const {
  for (int l = std::max(lane, 0); l < std::min(lane + laneSize, kLaneCount); ++l)
    slots[static_cast<size_t>(l)] = true;
}

bool Unit::IsLaneApplicable(int lane, const RowSlots& slots) const {
  const auto it = std::find(lanes.begin(), lanes.end(), lane);
  if (it == lanes.end() || lane < 0 || lane + laneSize > kLaneCount) return false;
  for (int l = lane; l < lane + laneSize; ++l)
    if (slots[static_cast<size_t>(l)]) return false;
  return true;
}

bool Unit::IsEnvironmentSupport(Environment environment) const {
  return sharesFlag(environments, environment);
}

glm::vec3 Unit::positionFor(int lane) const {
  if (lane >= 0 && static_cast<size_t>(lane) < positions.size())
    return positions[static_cast<size_t>(lane)];
  // A template with fewer positions than lanes still places sensibly: on the lane itself.
  log::warn("unit '{}' has no position for lane {}; using the lane's centre", name, lane);
  return {kLaneX[std::clamp(lane, 0, kLaneCount - 1)], 0, 0};
}

}  // namespace tw
