#include "content/hazards/HazardRigs.h"

#include <string>

#include "content/run/RunParts.h"
#include "engine/core/World.h"
#include "game/hazards/Destroy.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SpawnController.h"
#include "game/track/Unit.h"

namespace tw::content::hazards {

namespace {
constexpr float kLaneX[3] = {-6, 0, 6};
}  // namespace

GameObject& laneUnit(World& world, GameObject& holder, const UnitLook& look) {
  GameObject& root = world.createObject(std::string(look.name), &holder.transform());
  root.setTag(std::string(look.tag));
  auto& unit = root.addComponent<Unit>();
  unit.name = look.name;
  unit.probability = look.weight;
  unit.environments = look.environments;
  unit.sameUnitDifference = look.repeatGap;
  for (int l = 0; l < 3; ++l) {
    if (look.lanes[static_cast<size_t>(l)]) unit.lanes.push_back(l);
    unit.positions.push_back({kLaneX[l], 0, 0});
  }
  // A unit without a volume (the tornado) only shows; the rest are met by the boat.
  if (look.box.x > 0) {
    addTriggerBox(root, look.box, {0, look.box.y * 0.5f, 0});
    addKinematicBody(root);
  }
  // Nothing placed lives for ever: three seconds behind the boat it goes.
  root.addComponent<Destroy>();
  return root;
}

void offer(World& world, GameObject& unit) {
  EnvironmentGenerator* gen = world.findObjectOfType<EnvironmentGenerator>(true);
  const Unit* u = unit.getComponent<Unit>();
  if (!gen || !u) return;
  // The dove's stretch stays a stretch of coins.
  for (size_t i = 0; i < gen->spawners.size(); ++i)
    if (SpawnController* sc = gen->spawners[i].get();
        sc && static_cast<int>(i) != EnvironmentGenerator::kDoveSpawner &&
        u->IsEnvironmentSupport(sc->environment))
      sc->units.emplace_back(&unit);
}

}  // namespace tw::content::hazards
