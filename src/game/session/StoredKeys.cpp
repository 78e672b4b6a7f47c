/*
 * Builds composite key names, holds the table of defaults and reads typed values through it. A
 * typed read looks its key up first, then hands the store both the key and the default found, so
 * the store supplies the value and the table only the fallback. A key from a builder reaches its
 * default through a pattern entry or, for pets, a row of its own.
 */
#include "game/session/StoredKeys.h"

#include <array>
#include <cctype>

#include "engine/prefs/PrefStore.h"

namespace tw {
namespace keys {
// Parts must not be negative: '#' accepts digits only, so a minus sign would make a key that
// matches no entry.
std::string store(int tab, int item) {
  return "store_" + std::to_string(tab) + "_" + std::to_string(item);
}
std::string shipUnlocked(int ship) {
  return "Ship " + std::to_string(ship) + " Unlocked";
}
std::string lastClicked(std::string_view name) {
  return std::string(name) + "_lastClicked";
}
// No pattern covers these keys, so a new pet needs its own row to be found in the catalogue.
std::string petStatus(std::string_view pet) {
  return std::string(pet) + "_status";
}
}  // namespace keys

namespace {

constexpr StoredKey intKey(std::string_view k, int def) {
  return {k, StoredType::Int, def, 0, {}};
}
constexpr StoredKey realKey(std::string_view k, float def) {
  return {k, StoredType::Real, 0, def, {}};
}
constexpr StoredKey stringKey(std::string_view k, std::string_view def) {
  return {k, StoredType::String, 0, 0, def};
}

// Exact keys come before the patterns they would also match ("store_3_0" before "store_#_#").
constexpr std::array kCatalogue = {
    intKey(keys::coins, 2500),
    realKey(keys::musicValue, 1.0f),
    realKey(keys::soundValue, 1.0f),
    intKey("store_3_0", 2),  // special power uses
    intKey("store_3_1", 1),  // power uses
    intKey("store_3_2", 5),  // torches
    intKey("store_#_#", 0),  // upgrade levels
    intKey(keys::weapons, 15),
    intKey(keys::currentWeapon, 0),
    intKey(keys::currentWeaponLevel, 0),
    intKey(keys::bestScoreNovice, 0),
    intKey(keys::bestScoreExpert, 0),
    intKey(keys::levelNo, 0),
    intKey(keys::all, 0),
    intKey(keys::tut, 0),
    intKey(keys::expertRuns, 0),
    intKey(keys::reviveCoinMultiplayer, 1),
    intKey(keys::showad, 0),
    intKey(keys::shipSelected, 0),
    intKey("Ship # Unlocked", 0),
    intKey(keys::level, 1),
    stringKey(keys::language, "english"),
    intKey(keys::bibleTrivialOption, 0),
    intKey(keys::hd, 0),
    intKey(keys::frameRate60, keys::frameRate60Default),
    stringKey(keys::lastRewarded, ""),
    intKey("cat_status", 0),
    intKey("chicken_status", 0),
    intKey("dog_status", 0),
    intKey("cow_status", 0),
    intKey("duck_status", 0),
    intKey("goat_status", 0),
    intKey("pig_status", 0),
    intKey("pony_status", 0),
    intKey("puppy_status", 0),
    intKey("sheep_status", 0),
    intKey(keys::tutorial, 1),
    intKey(keys::bridgeTut, 0),
    intKey(keys::treebridgeTut, 0),
    intKey(keys::crocTut, 0),
    intKey(keys::introShown, 0),
    stringKey("*_lastClicked", "0"),
    intKey(keys::reducedMotion, 0),
    intKey(keys::colorBlindPalette, 0),
    intKey(keys::textSize, 0),
    intKey(keys::captions, 0),
};

// '#' matches one or more digits, '*' one or more characters (only as a prefix).
bool matches(std::string_view pattern, std::string_view key) {
  if (!pattern.empty() && pattern.front() == '*') {
    const std::string_view suffix = pattern.substr(1);
    // The strict size test demands at least one character before the suffix and keeps the
    // subtraction from wrapping: "cat_lastClicked" matches, "_lastClicked" alone does not.
    return key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix;
  }
  size_t k = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] == '#') {
      const size_t start = k;
      while (k < key.size() && std::isdigit(static_cast<unsigned char>(key[k]))) ++k;
      // A '#' must consume something, so "store__0" fails at the first one.
      if (k == start) return false;
    } else {
      if (k >= key.size() || key[k] != pattern[p]) return false;
      ++k;
    }
  }
  // The whole key must be used up: "store_1_0" matches "store_#_#", but "store_1_0x" leaves a
  // character over.
  return k == key.size();
}

}  // namespace

std::span<const StoredKey> StoredKeys::catalogue() {
  return kCatalogue;
}

const StoredKey* StoredKeys::find(std::string_view key) {
  for (const StoredKey& e : kCatalogue)
    if (e.key == key) return &e;
  // Patterns are tried only after the whole table has failed an exact match, so "store_3_0" gets
  // its own default of 2, while "store_1_4" falls through to "store_#_#" and gets 0.
  for (const StoredKey& e : kCatalogue)
    if (matches(e.key, key)) return &e;
  return nullptr;
}

int StoredKeys::getInt(const PrefStore& store, std::string_view key) {
  const StoredKey* e = find(key);
  // The entry's type is not checked: an int read of a real key would fall back to that entry's int
  // default, 0.
  return store.getInt(key, e ? e->intDefault : 0);
}

float StoredKeys::getFloat(const PrefStore& store, std::string_view key) {
  const StoredKey* e = find(key);
  return store.getFloat(key, e ? e->realDefault : 0.0f);
}

std::string StoredKeys::getString(const PrefStore& store, std::string_view key) {
  const StoredKey* e = find(key);
  return store.getString(key, std::string(e ? e->stringDefault : std::string_view{}));
}

}  // namespace tw
