/*
 * Checks that defaults come from the key catalogue, that keys built from numbers or names are
 * recognised by pattern, and that stored values win over defaults.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

TEST(StoredKeysTest, DefaultsComeFromTheCatalogueIncludingBuiltKeys) {
  auto store = std::make_unique<PrefStore>(PrefStore::inMemory());
  struct Case {
    std::string key;
    int expected;
  };
  // Built keys can differ in default by item: the three under store 3 give 2, 1 and 5. A key the
  // catalogue does not know reads as 0.
  const Case cases[] = {
      {"coins", 2500},        {keys::store(3, 0), 2},       {keys::store(3, 1), 1},
      {keys::store(3, 2), 5}, {keys::store(1, 4), 0},       {keys::store(0, 2), 0},
      {"weapons", 15},        {"reviveCoinMultiplayer", 1}, {"Level", 1},
      {"tutorial", 1},        {keys::shipUnlocked(12), 0},  {"levelNo", 0},
      {"no such key", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredKeys::getInt(*store, c.key), c.expected) << c.key;
  EXPECT_FLOAT_EQ(StoredKeys::getFloat(*store, "musicvalue"), 1.0f);
  EXPECT_EQ(StoredKeys::getString(*store, "language"), "english");
  EXPECT_EQ(StoredKeys::getString(*store, keys::lastClicked("Cow")), "0");
  EXPECT_EQ(StoredKeys::getString(*store, "LastRewarded"), "");
}

TEST(StoredKeysTest, PatternsMatchOnlyWhatTheGameBuilds) {
  // The rejected keys below each lack the number or name in the variable part, or have a letter
  // where a number belongs.
  EXPECT_NE(StoredKeys::find("store_2_0"), nullptr);
  EXPECT_EQ(StoredKeys::find("store__0"), nullptr);
  EXPECT_EQ(StoredKeys::find("store_1_x"), nullptr);
  EXPECT_EQ(StoredKeys::find("Ship  Unlocked"), nullptr);
  EXPECT_EQ(StoredKeys::find("_lastClicked"), nullptr);
}

TEST(StoredKeysTest, StoredValuesWinOverDefaults) {
  auto store = std::make_unique<PrefStore>(PrefStore::inMemory());
  // Written through the built key and read by its literal spelling, so both must name the same
  // entry.
  store->setInt(keys::store(3, 0), 40);
  store->setString(keys::language, "spanish");
  EXPECT_EQ(StoredKeys::getInt(*store, "store_3_0"), 40);
  EXPECT_EQ(StoredKeys::getString(*store, "language"), "spanish");
}

}  // namespace
}  // namespace tw
