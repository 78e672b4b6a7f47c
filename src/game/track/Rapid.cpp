/*
 * Fills a stretch of three lanes with rows of rocks. CreatePrefab() works out the rows, clears the
 * targets already over them, then shuffles the lanes for each row and leaves it empty if
 * nearBend() says so.
 */
#include "game/track/Rapid.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/CombatLayers.h"
#include "game/track/Unit.h"
#include "game/track/turnHandler.h"

namespace tw {

void Rapid::clearObstacles(float from, float to) {
  // Needs `rocks` to be set; CreatePrefab() checks it before calling.
  const std::string& own = rocks->name();
  for (Unit* u : world().findObjectsOfType<Unit>()) {
    GameObject& o = u->gameObject();
    // Spares other layers, objects bearing the rock's own name and anything with a parent.
    if (o.layer() != combat::kTargetLayer || o.name() == own || o.transform().parent()) continue;
    const float z = o.transform().position().z;
    if (z >= from && z < to) world().destroy(o);
  }
}

bool Rapid::nearBend(float z) const {
  for (const turnHandler* t : world().findObjectsOfType<turnHandler>()) {
    const float bend = t->transform().position().z;
    if (z > bend - kClearBeforeBend && z < bend + kClearPastBend) return true;
  }
  return false;
}

int Rapid::CreatePrefab(float stPos, float endPos) {
  chooseX = {-6, 0, 6};
  std::array<int, 3> lanes{0, 1, 2};
  // From 0 to 100 this is 220 / 60, cut to 3 rows, at 0, 60 and 120.
  const int rows = static_cast<int>((endPos + kReachPast - stPos) / kRowSpacing);
  if (rows <= 0) return 0;
  const GameObject* rock = rocks.get();
  if (!rock) {
    log::error("Rapid on '{}' has no rock to place", gameObject().name());
    return 0;
  }
  // Reaches half a row to either side: 3 rows from 0 clear z from -30 up to 150.
  clearObstacles(stPos - kRowSpacing * 0.5f,
                 stPos + kRowSpacing * (static_cast<float>(rows) - 0.5f));
  Random& random = world().random();
  int placed = 0;
  float z = stPos;
  for (int row = 0; row < rows; ++row) {
    const float r = random.value();
    for (size_t j = 0; j < lanes.size(); ++j)
      std::swap(lanes[j], lanes[static_cast<size_t>(random.range(0, 3))]);
    // Swapping keeps the three lanes distinct, so two rocks never share one. A draw of 0.2 gives
    // two, 0.5 gives one.
    const int count = nearBend(z) ? 0 : r < kTwoRocks ? 2 : 1;
    for (int j = 0; j < count; ++j) {
      const float x = chooseX[static_cast<size_t>(lanes[static_cast<size_t>(j)])];
      GameObject& copy = world().instantiate(*rock, {x, kRockHeight, z}, glm::quat(1, 0, 0, 0));
      copy.setActive(true);
      ++placed;
    }
    z += kRowSpacing;
  }
  return placed;
}

}  // namespace tw
