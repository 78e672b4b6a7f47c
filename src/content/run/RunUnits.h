#pragma once
// The lane-unit templates of the run: obstacles and pickups of the forest river, the
// mountains, the cave and the open sea, registered as "Prefabs/Units/<name>".
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

namespace tw {
class Catalog;
class GameObject;
class World;
namespace content {

inline constexpr std::string_view kUnitPrefix = "Prefabs/Units/";

void registerRunUnits(Catalog& catalog);
// A coin of the track: spun, pulled by the magnet, collected when met or tapped.
void addCoin(World& world, GameObject& parent, glm::vec3 local);
// Every unit template name, in the order spawners list them.
std::span<const std::string_view> runUnitNames();

}  // namespace content
}  // namespace tw
