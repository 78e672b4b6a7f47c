/*
 * Checks how the stored level number moves on and picks a scene, and that the catalogue numbers
 * its 17 levels without gaps. A step writes the new number back and returns that level's scene, or
 * the caller's default when the number is outside 0 to 16.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/prefs/PrefStore.h"
#include "game/session/LevelCatalogue.h"

namespace tw {
namespace {

TEST(LevelCatalogueTest, StepMovesTheStoredLevelOnAndPicksItsScene) {
  // Only 16 wraps to 0. 40 becomes 41 and -7 becomes -6, so both get the default scene, and
  // INT32_MAX stays put instead of overflowing.
  const struct {
    std::optional<int> stored;
    std::string_view defaultScene;
    std::string_view expectedScene;
    int expectedLevel;
  } cases[] = {
      {std::nullopt, scenes::menuStepDefault, "Main GamePlaySeaWhale - Copy", 1},  // fresh install
      {16, scenes::menuStepDefault, "Main GamePlayCave", 0},
      {3, scenes::menuStepDefault, "Main GamePlaySeaTornado - Copy", 4},  // after a bonus run
      {40, scenes::menuStepDefault, "Main GamePlayRiverCrocodile", 41},
      {40, scenes::gameOverStepDefault, "Main GamePlayRiverLightning", 41},
      {-1, scenes::menuStepDefault, "Main GamePlayCave", 0},
      {-7, scenes::gameOverStepDefault, "Main GamePlayRiverLightning", -6},
      {INT32_MAX, scenes::menuStepDefault, "Main GamePlayRiverCrocodile", INT32_MAX},
  };
  for (const auto& c : cases) {
    PrefStore store = PrefStore::inMemory();
    if (c.stored) store.setInt("levelNo", *c.stored);
    EXPECT_EQ(LevelCatalogue::step(store, c.defaultScene), c.expectedScene);
    // -99 matches no expected level, so a missing write shows up.
    EXPECT_EQ(store.getInt("levelNo", -99), c.expectedLevel);
  }
}

TEST(LevelCatalogueTest, TitlesAndTheCycleIsComplete) {
  EXPECT_EQ(LevelCatalogue::titleFor(0), "Cave - Day");
  EXPECT_EQ(LevelCatalogue::titleFor(8), "Sea if Whirlpools - Day");
  EXPECT_EQ(LevelCatalogue::titleFor(17), "Let it begins!");
  EXPECT_EQ(LevelCatalogue::titleFor(-1), "Let it begins!");
  // Stops the test here on a wrong size, before the loop indexes 17 entries.
  ASSERT_EQ(LevelCatalogue::levels().size(), 17u);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(LevelCatalogue::levels()[i].number, i);
}

}  // namespace
}  // namespace tw
