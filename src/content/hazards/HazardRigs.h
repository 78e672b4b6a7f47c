#pragma once
// The acting hazards as the designer lays them out: lane-unit templates for the creatures,
// bridges, whirlpools and tornados, and the scene rigs of the weather, the fireball throwers
// and the timed sea placement. Each family lives in its own file; the level table
// (content/levels/LevelHazards.cpp) says which level carries which.
#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/track/Environment.h"

namespace tw {
class GameObject;
class World;
}  // namespace tw

namespace tw::content::hazards {

// A lane-unit template, built inactive under `holder` and handed to the run's spawners of the
// environments it suits.
struct UnitLook {
  std::string_view name;
  std::string_view tag;
  float weight;
  std::array<bool, 3> lanes;
  Environment environments;
  float repeatGap;
  glm::vec3 box;  // trigger volume, standing on the water
  std::string_view model;
};
GameObject& laneUnit(World& world, GameObject& holder, const UnitLook& look);
// Puts a template into every spawner of the run whose environment it suits.
void offer(World& world, GameObject& unit);

void addCrocodiles(World& world, GameObject& holder);
void addWhales(World& world, GameObject& holder);
void addOctopuses(World& world, GameObject& holder);
void addBridges(World& world, GameObject& holder);
void addWhirlpools(World& world, GameObject& holder);
void addTornados(World& world, GameObject& holder);
void addFireballs(World& world, GameObject& holder, bool dropper);
void addSeaPlacement(World& world, GameObject& holder);
// The weather on the boat; a stormy level keeps its lightning on throughout.
void addWeather(World& world, bool stormy);

}  // namespace tw::content::hazards
