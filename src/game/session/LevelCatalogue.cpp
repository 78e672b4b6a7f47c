/*
 * Maps a level number to its scene and title, and moves the saved number through the cycle.
 * Lookups pass one range check before they index the table, so a number outside 0 to 16 gives no
 * scene and the fallback title. A step reads the number through StoredKeys, works out its
 * successor, writes that back and only then looks up the scene.
 */
#include "game/session/LevelCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

// Lookups go by position and do not read the number field, so row n must hold level n.
constexpr std::array<Level, LevelCatalogue::kLevelCount> kLevels = {{
    {0, "Main GamePlayCave", "Cave - Day"},
    {1, "Main GamePlaySeaWhale - Copy", "Sea of Whales - Night"},
    {2, "Main GamePlayRiverCrocodile", "River of Crocodiles - Day"},
    {3, "Main GamePlaySeaTornado", "Sea of Tornados - Day"},
    {4, "Main GamePlaySeaTornado - Copy", "Sea of Tornado - Night"},
    {5, "Main GamePlayRiverZigzag - Copy", "The Zigzag River - Night"},
    {6, "Main GamePlayRiverLightning", "Lightning River - Day"},
    {7, "Main GamePlayRiverCrocodile - Copy", "River Crocodiles - Night"},
    {8, "Main GamePlayWhirlpool", "Sea if Whirlpools - Day"},
    {9, "Main GamePlayCave - Copy", "Cave - Night"},
    {10, "Main GamePlayMountains - Copy", "Mountains - Night"},
    {11, "Main GamePlaySeaWhale", "Sea of Whales - Day"},
    {12, "Main GamePlayRiverLightning - Copy", "Lightning River - Night"},
    {13, "Main GamePlaySeaOctopus", "Sea of Octopus - Day"},
    {14, "Main GamePlaySeaOctopus - Copy", "Sea of Octopus - Night"},
    {15, "Main GamePlayRiverZigzag", "The Zigzag River - Days"},
    {16, "Main GamePlayMountains", "Mountains - Day"},
}};

constexpr const char* kStepLog = "DOING NOTHING - NUMBER IS : ";

bool inCycle(int n) {
  return n >= 0 && n < LevelCatalogue::kLevelCount;
}

}  // namespace

std::span<const Level> LevelCatalogue::levels() {
  return kLevels;
}

std::optional<std::string_view> LevelCatalogue::sceneFor(int n) {
  if (!inCycle(n)) return std::nullopt;
  return kLevels[static_cast<size_t>(n)].scene;
}

std::string_view LevelCatalogue::titleFor(int n) {
  return inCycle(n) ? kLevels[static_cast<size_t>(n)].title : kUnknownTitle;
}

// With nothing stored the read gives 0, so the first step stores 1 and returns the second row's
// scene.
std::string LevelCatalogue::step(PrefStore& store, std::string_view defaultScene) {
  const int b = next(StoredKeys::getInt(store, keys::levelNo));
  store.setInt(keys::levelNo, b);
  log::info("{}{}", kStepLog, b);
  if (auto scene = sceneFor(b)) return std::string(*scene);
  log::info("{}{}", kStepLog, b);
  return std::string(defaultScene);
}

int LevelCatalogue::next(int levelNo) {
  // Computed wide so a hostile stored INT_MAX cannot overflow.
  const long long b = static_cast<long long>(levelNo) + 1;
  // Only an exact 17 wraps: 16 gives 0, but a stored 17 gives 18 and stays outside the cycle.
  if (b == kLevelCount) return 0;
  return static_cast<int>(std::min<long long>(b, INT32_MAX));
}

}  // namespace tw
