#pragma once
// Which level carries which acting hazards, placed in the level's "LevelHazards" object.
#include <string_view>

namespace tw {
class GameObject;
class World;
}  // namespace tw

namespace tw::content {

// `theme` is the level's theme as its sheet names it ("Whales", "Cave", ...).
void placeLevelHazards(World& world, GameObject& slot, std::string_view theme);
// The endless run mixes every family by environment: each unit only goes to the spawners of
// the places it suits.
void placeMixedHazards(World& world);

}  // namespace tw::content
