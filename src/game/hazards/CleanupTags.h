#pragma once
// The tags each remover volume clears. Kept side by side because they differ on purpose: the
// obstacle remover also takes creatures and structures, the other one pickups and walls.
#include <array>
#include <span>
#include <string_view>

namespace tw {

class GameObject;

struct CleanupTags {
  static constexpr std::array<std::string_view, 14> kObstacles{
      "Barrel1", "Rock",      "Trees",      "WoodenLog", "Bridge",     "Shark",        "Iceberg",
      "SeaBomb", "BlueWhale", "LightTower", "Octopus",   "TreeBridge", "BrokenBridge", "Crocodile"};
  static constexpr std::array<std::string_view, 15> kObstaclesAndPickups{
      "Barrel1",  "Rock",   "Trees", "WoodenLog", "Bridge", "Coin",    "Magnet", "Multiplier",
      "FirstAid", "Shield", "Ammo",  "Mountain",  "Shark",  "Iceberg", "SeaBomb"};

  // Destroys `o` at once when its tag is listed; true if it did.
  static bool removeIfListed(GameObject& o, std::span<const std::string_view> tags);
};

}  // namespace tw
