/*
 * Fills a stretch of track with randomly drawn units. SpawnUnit() cuts it into rows; spawnRow()
 * draws how many lanes to try, shuffles them and asks GetUnit() for a template that fits the slots
 * still open. Templates remember the z of their last placing, so prepare() must have reset them
 * before the first row.
 */
#include "game/track/SpawnController.h"

#include <limits>
#include <utility>

#include "engine/core/World.h"
#include "game/track/RuntimeDependency.h"

namespace tw {

void SpawnController::start() {
  prepare();
}

void SpawnController::prepare() {
  // Runs once, whether start() or SpawnUnit() comes first; lane weights changed later are not
  // summed again.
  if (prepared_) return;
  prepared_ = true;
  if (removeEmpty) {
    std::erase_if(units, [](const Ref<GameObject>& u) { return !u || !u->getComponent<Unit>(); });
    removeEmpty = false;
  }
  // The lowest float lets each unit pass the distance check in GetUnit() the first time.
  for (const Ref<GameObject>& t : units)
    if (Unit* u = t ? t->getComponent<Unit>() : nullptr)
      u->currentPositionZ = std::numeric_limits<float>::lowest();
  maxLaneCountProbability = 0;
  for (float w : laneCountProbabilies) maxLaneCountProbability += w;
}

void SpawnController::SpawnUnit(float start, float end) {
  prepare();
  const int rows = static_cast<int>((end - start) / kRowSpacing);
  std::array<int, 3> laneOrder{0, 1, 2};
  for (int r = 0; r < rows; ++r) spawnRow(laneOrder, start + kRowSpacing * static_cast<float>(r));
}

void SpawnController::spawnRow(std::array<int, 3>& laneOrder, float z) {
  Random& rng = world().random();
  const int count = GetLaneCount();
  for (size_t j = 0; j < laneOrder.size(); ++j)
    std::swap(laneOrder[j], laneOrder[static_cast<size_t>(rng.range(0, 3))]);
  RowSlots slots{};
  for (int k = 0; k < count && k < 3; ++k) {
    const int lane = laneOrder[static_cast<size_t>(k)];
    // A unit placed earlier in this row may have filled this lane as well.
    if (slots[static_cast<size_t>(lane)]) continue;
    GameObject* t = GetUnit(lane, slots, environment, z);
    if (!t) continue;
    Unit& unit = *t->getComponent<Unit>();
    // Set on the template, where GetUnit() reads it for later rows.
    unit.currentPositionZ = z;
    glm::vec3 p = unit.positionFor(lane);
    p.z = z;
    world().instantiate(*t, p, glm::quat(1, 0, 0, 0));
    unit.FillSlot(lane, slots);
  }
}

int SpawnController::GetLaneCount() {
  if (maxLaneCountProbability <= 0) return 0;  // no weights: every row stays empty
  const float v = world().random().value();
  float sum = 0;
  for (size_t i = 0; i < laneCountProbabilies.size(); ++i) {
    // Weights 1, 1 and 2 give bounds 0.25, 0.5 and 1, so a draw of 0.4 means two lanes.
    sum += laneCountProbabilies[i] / maxLaneCountProbability;
    if (v <= sum) return static_cast<int>(i) + 1;
  }
  return 0;
}

GameObject* SpawnController::GetUnit(int lane, const RowSlots& slots, Environment env, float z) {
  maxProbability = 0;
  for (const Ref<GameObject>& t : units)
    if (const Unit* u = t ? t->getComponent<Unit>() : nullptr) maxProbability += u->probability;
  if (maxProbability <= 0) return nullptr;
  const float v = world().random().value();
  float s = 0;
  for (const Ref<GameObject>& t : units) {
    const Unit* u = t ? t->getComponent<Unit>() : nullptr;
    if (!u) continue;
    // Added before the checks, so a refused unit's share falls to the next that fits: with weights
    // 1 and 3, a draw of 0.1 takes the second if the first is refused.
    s += u->probability / maxProbability;
    if (!u->IsLaneApplicable(lane, slots) || !u->IsEnvironmentSupport(env)) continue;
    if (!RuntimeDependency::CanUnitSpawn(*u) || v > s) continue;
    // With a difference of 100, a unit last placed at 400 may come again from 500 on.
    if (useDifferentUnit && z < u->currentPositionZ + u->sameUnitDifference) continue;
    return t.get();
  }
  return nullptr;
}

}  // namespace tw
