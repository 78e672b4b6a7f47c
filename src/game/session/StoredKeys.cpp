#include "game/session/StoredKeys.h"

#include <array>
#include <cctype>

#include "engine/prefs/PrefStore.h"

namespace tw {
namespace keys {
std::string store(int tab, int item) {
  return "store_" + std::to_string(tab) + "_" + std::to_string(item);
}
std::string shipUnlocked(int ship) { return "Ship " + std::to_string(ship) + " Unlocked"; }
std::string lastClicked(std::string_view name) { return std::string(name) + "_lastClicked"; }
std::string petStatus(std::string_view pet) { return std::string(pet) + "_status"; }
}  // namespace keys

namespace {

using T = StoredType;

// Exact keys come before the patterns they would also match ("store_3_0" before "store_#_#").
constexpr std::array kCatalogue = {
    StoredKey{keys::coins, T::Int, 2500},
    StoredKey{keys::musicValue, T::Real, 0, 1.0f},
    StoredKey{keys::soundValue, T::Real, 0, 1.0f},
    StoredKey{"store_3_0", T::Int, 2},  // special power uses
    StoredKey{"store_3_1", T::Int, 1},  // power uses
    StoredKey{"store_3_2", T::Int, 5},  // torches
    StoredKey{"store_#_#", T::Int, 0},  // upgrade levels
    StoredKey{keys::weapons, T::Int, 15},
    StoredKey{keys::currentWeapon, T::Int, 0},
    StoredKey{keys::currentWeaponLevel, T::Int, 0},
    StoredKey{keys::bestScoreNovice, T::Int, 0},
    StoredKey{keys::bestScoreExpert, T::Int, 0},
    StoredKey{keys::levelNo, T::Int, 0},
    StoredKey{keys::all, T::Int, 0},
    StoredKey{keys::tut, T::Int, 0},
    StoredKey{keys::expertRuns, T::Int, 0},
    StoredKey{keys::reviveCoinMultiplayer, T::Int, 1},
    StoredKey{keys::showad, T::Int, 0},
    StoredKey{keys::shipSelected, T::Int, 0},
    StoredKey{"Ship # Unlocked", T::Int, 0},
    StoredKey{keys::level, T::Int, 1},
    StoredKey{keys::language, T::String, 0, 0, "english"},
    StoredKey{keys::bibleTrivialOption, T::Int, 0},
    StoredKey{keys::hd, T::Int, 0},
    StoredKey{keys::lastRewarded, T::String, 0, 0, ""},
    StoredKey{"cat_status", T::Int, 0},
    StoredKey{"chicken_status", T::Int, 0},
    StoredKey{"dog_status", T::Int, 0},
    StoredKey{"cow_status", T::Int, 0},
    StoredKey{"duck_status", T::Int, 0},
    StoredKey{"goat_status", T::Int, 0},
    StoredKey{"pig_status", T::Int, 0},
    StoredKey{"pony_status", T::Int, 0},
    StoredKey{"puppy_status", T::Int, 0},
    StoredKey{"sheep_status", T::Int, 0},
    StoredKey{keys::tutorial, T::Int, 1},
    StoredKey{keys::bridgeTut, T::Int, 0},
    StoredKey{keys::treebridgeTut, T::Int, 0},
    StoredKey{keys::crocTut, T::Int, 0},
    StoredKey{"*_lastClicked", T::String, 0, 0, "0"},
};

// '#' matches one or more digits, '*' one or more characters (only as a prefix).
bool matches(std::string_view pattern, std::string_view key) {
  if (!pattern.empty() && pattern.front() == '*') {
    const std::string_view suffix = pattern.substr(1);
    return key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix;
  }
  size_t k = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] == '#') {
      const size_t start = k;
      while (k < key.size() && std::isdigit(static_cast<unsigned char>(key[k]))) ++k;
      if (k == start) return false;
    } else {
      if (k >= key.size() || key[k] != pattern[p]) return false;
      ++k;
    }
  }
  return k == key.size();
}

}  // namespace

std::span<const StoredKey> StoredKeys::catalogue() { return kCatalogue; }

const StoredKey* StoredKeys::find(std::string_view key) {
  for (const StoredKey& e : kCatalogue)
    if (e.key == key) return &e;
  for (const StoredKey& e : kCatalogue)
    if (matches(e.key, key)) return &e;
  return nullptr;
}

int StoredKeys::getInt(const PrefStore& store, std::string_view key) {
  const StoredKey* e = find(key);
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
