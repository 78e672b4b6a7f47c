#pragma once
// The lane-unit templates of the run: obstacles and pickups of the forest river, the
// mountains, the cave and the open sea, registered as "Prefabs/Units/<name>".
#include <span>
#include <string_view>

namespace tw {
class Catalog;
namespace content {

inline constexpr std::string_view kUnitPrefix = "Prefabs/Units/";

void registerRunUnits(Catalog& catalog);
// Every unit template name, in the order spawners list them.
std::span<const std::string_view> runUnitNames();

}  // namespace content
}  // namespace tw
