#pragma once
// The one catalogue of stored keys: every key the game writes, its type and the default a read
// returns while the key is absent. Every reader goes through here so no two can disagree on a
// default. Keys built from parts ("store_1_0", "Ship 3 Unlocked", "<pet>_lastClicked") have
// builder functions and pattern entries.
#include <span>
#include <string>
#include <string_view>

namespace tw {

class PrefStore;

enum class StoredType { Int, Real, String };

struct StoredKey {
  std::string_view key;  // exact key, or a pattern with '#' for a number / '*' for a name
  StoredType type;
  int intDefault = 0;
  float realDefault = 0;
  std::string_view stringDefault;
};

namespace keys {
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view musicValue = "musicvalue";
inline constexpr std::string_view soundValue = "soundvalue";
inline constexpr std::string_view weapons = "weapons";
inline constexpr std::string_view currentWeapon = "CurrentWeapon";
inline constexpr std::string_view currentWeaponLevel = "CurrentWeaponLevel";
inline constexpr std::string_view bestScoreNovice = "BestScoreNovice";
inline constexpr std::string_view bestScoreExpert = "BestScoreExpert";
inline constexpr std::string_view levelNo = "levelNo";
inline constexpr std::string_view all = "all";
inline constexpr std::string_view tut = "tut";
inline constexpr std::string_view expertRuns = "i";
inline constexpr std::string_view reviveCoinMultiplayer = "reviveCoinMultiplayer";
inline constexpr std::string_view showad = "showad";
inline constexpr std::string_view shipSelected = "shipSelected";
inline constexpr std::string_view level = "Level";
inline constexpr std::string_view language = "language";
inline constexpr std::string_view bibleTrivialOption = "bibleTrivialOption";
inline constexpr std::string_view hd = "HD";
// 1: the window runs at 60 frames a second whatever the level asks; 0: at the level's rate.
inline constexpr std::string_view frameRate60 = "FrameRate60";
#if defined(__ANDROID__)
inline constexpr int frameRate60Default = 0;  // a phone keeps its battery
#else
inline constexpr int frameRate60Default = 1;
#endif
inline constexpr std::string_view lastRewarded = "LastRewarded";
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view bridgeTut = "bridgeTut";
inline constexpr std::string_view treebridgeTut = "treebridgeTut";
inline constexpr std::string_view crocTut = "crocTut";
// Accessibility: 1 = on. textSize: 0 normal, 1 large, 2 larger.
inline constexpr std::string_view reducedMotion = "reducedMotion";
inline constexpr std::string_view colorBlindPalette = "colorBlindPalette";
inline constexpr std::string_view textSize = "textSize";
inline constexpr std::string_view captions = "captions";
// 1 once a player has seen the intro story to its end (or skipped it).
inline constexpr std::string_view introShown = "introShown";

// "store_" + tab + "_" + item; tabs: 0 weapons, 1 power-ups, 2 boat, 3 consumables.
std::string store(int tab, int item);
std::string shipUnlocked(int ship);                    // "Ship n Unlocked"
std::string lastClicked(std::string_view objectName);  // objectName + "_lastClicked"
std::string petStatus(std::string_view pet);           // pet + "_status"
}  // namespace keys

class StoredKeys {
 public:
  static std::span<const StoredKey> catalogue();
  // The catalogue entry for a key, matching patterns; null for a key the game never stores.
  static const StoredKey* find(std::string_view key);

  // Typed reads with the catalogue's default. A key missing from the catalogue reads 0 / "".
  static int getInt(const PrefStore& store, std::string_view key);
  static float getFloat(const PrefStore& store, std::string_view key);
  static std::string getString(const PrefStore& store, std::string_view key);
};

}  // namespace tw
