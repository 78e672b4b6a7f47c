#pragma once
// Fills a freshly laid track piece with lane units: rows 60 units apart, a weighted number of
// units per row in shuffled lanes, each drawn by weight among the units that fit, suit the
// environment and are allowed now.
#include <vector>

#include "engine/core/Component.h"
#include "game/track/Environment.h"
#include "game/track/Unit.h"

namespace tw {

class SpawnController : public Behaviour<SpawnController> {
 public:
  static constexpr float kRowSpacing = 60;

  std::vector<Ref<GameObject>> units;  // templates carrying a Unit, in draw order
  float maxProbability = 0;
  // Entry k is the weight of placing k + 1 units in a row.
  std::vector<float> laneCountProbabilies;
  float maxLaneCountProbability = 0;
  bool useDifferentUnit = true;
  Environment environment = Environment::Forest;
  bool removeEmpty = false;  // editing aid: drop empty entries from `units`

  void start() override;

  void SpawnUnit(float start, float end);
  int GetLaneCount();
  GameObject* GetUnit(int lane, const RowSlots& slots, Environment env, float z);

 private:
  // Runs before the first frame, or at the first placement if that comes earlier (the
  // generator lays its first stretch in the same frame the run starts).
  void prepare();
  void spawnRow(std::array<int, 3>& laneOrder, float z);

  bool prepared_ = false;
};

}  // namespace tw
