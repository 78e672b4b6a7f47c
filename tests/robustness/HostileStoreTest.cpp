// Every stored key of the catalogue set to hostile values (negative, lowest, huge, past the end
// of every table, of the wrong type, empty): the game starts with sane session values, plays a
// run to its end, and then random input over every screen keeps its promises on that store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/Game.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "robustness/RobustnessConfig.h"
#include "robustness/RunToTheEnd.h"
#include "support/TempDir.h"
#include "testkit/Monkey.h"
#include "testkit/Soak.h"

namespace tw {
namespace {

enum class Hostile { Negative, Lowest, Huge, PastTables, WrongType, Empty };

// Every key the game can store: the exact ones, and the patterns filled in over the ranges
// the game builds them for (and a little past).
std::vector<std::pair<std::string, StoredType>> everyKey() {
  std::vector<std::pair<std::string, StoredType>> out;
  for (const StoredKey& k : StoredKeys::catalogue()) {
    const std::string pattern(k.key);
    if (pattern == "store_#_#") {
      for (int tab = 0; tab < 4; ++tab)
        for (int item = 0; item < 6; ++item) out.emplace_back(keys::store(tab, item), k.type);
    } else if (pattern == "Ship # Unlocked") {
      for (int ship = 0; ship < 10; ++ship) out.emplace_back(keys::shipUnlocked(ship), k.type);
    } else if (pattern.front() == '*') {
      // The animals by object name, the chicken's being "chiken".
      for (const char* pet : {"cat", "chicken", "chiken", "dog", "cow", "duck", "goat", "pig",
                              "pony", "puppy", "sheep", "Cat", "Dog"})
        out.emplace_back(keys::lastClicked(pet), k.type);
    } else {
      out.emplace_back(pattern, k.type);
    }
  }
  return out;
}

// Values that point past a table, by key: the levels 0..4, the weapons 0..2, the level cycle
// 0..16, the ships and the ship pages.
int pastTheTable(const std::string& key) {
  if (key == keys::currentWeapon) return 7;
  if (key == keys::levelNo || key == keys::level || key == keys::shipSelected) return 40;
  if (key == keys::reviveCoinMultiplayer) return 1000000;
  return 9;
}

void writeHostile(PrefStore& store, Hostile kind) {
  for (const auto& [key, type] : everyKey()) {
    switch (kind) {
      case Hostile::Negative:
        if (type == StoredType::Int) store.setInt(key, -1);
        if (type == StoredType::Real) store.setFloat(key, -1);
        if (type == StoredType::String) store.setString(key, "-1");
        break;
      case Hostile::Lowest:
        if (type == StoredType::Int) store.setInt(key, std::numeric_limits<int32_t>::min());
        if (type == StoredType::Real) store.setFloat(key, std::nanf(""));
        if (type == StoredType::String) store.setString(key, "-99999999999999999999999\xff\xfe");
        break;
      case Hostile::Huge:
        if (type == StoredType::Int) store.setInt(key, std::numeric_limits<int32_t>::max());
        if (type == StoredType::Real) store.setFloat(key, std::numeric_limits<float>::max());
        if (type == StoredType::String) store.setString(key, std::string(20000, '9'));
        break;
      case Hostile::PastTables:
        if (type == StoredType::Int) store.setInt(key, pastTheTable(key));
        if (type == StoredType::Real) store.setFloat(key, 7.5f);
        if (type == StoredType::String) store.setString(key, "klingon");
        break;
      case Hostile::WrongType:
        if (type == StoredType::String)
          store.setInt(key, -1);
        else
          store.setString(key, "lots");
        break;
      case Hostile::Empty:
        store.setString(key, "");
        break;
    }
  }
  store.save();
}

class RobustHostileStore : public ::testing::TestWithParam<Hostile> {};

TEST_P(RobustHostileStore, StartsPlaysARunAndKeepsItsPromises) {
  test::TempDir dir;
  bool noRun = false;
  {
    PrefStore store = PrefStore::openInDataDir(dir.path());
    writeHostile(store, GetParam());
  }
  {
    Game game(headlessOptions(dir.path(), 5));
    game.launch();
    ASSERT_TRUE(Global::instance) << "the launch made no session";
    EXPECT_GE(Global::coins, 0);
    EXPECT_TRUE(Global::musicValue >= 0 && Global::musicValue <= 1) << Global::musicValue;
    EXPECT_TRUE(Global::soundValue >= 0 && Global::soundValue <= 1) << Global::soundValue;

    noRun = !game.world().hasScene(std::string(scenes::mainGamePlay));
    if (!noRun) {
      const test::RunEnd end = test::runToTheEnd(game);
      EXPECT_TRUE(end.reachedGameOver)
          << "no end of the run in '" << end.scene << "'; last state: " << end.last.substr(0, 2000);
      std::printf("run in '%s' ended after %.0f s\n", end.scene.c_str(), end.seconds);
    }
  }
  // Every screen the monkey reaches reads these values too.
  MonkeyOptions o;
  o.seed = 100 + static_cast<uint64_t>(GetParam());
  o.events = test::kSanitized ? 150 : 3000;
  o.dataDir = dir.path();
  const MonkeyReport r = runMonkey(o);
  std::printf("%s\n", r.summary().c_str());
  for (const std::string& v : r.violations) ADD_FAILURE() << v;
  if (noRun) GTEST_SKIP() << "no run scene in this build: only the start and the menus played";
}

std::string nameOf(const ::testing::TestParamInfo<Hostile>& info) {
  static const char* const names[] = {"Negative",   "Lowest",    "Huge",
                                      "PastTables", "WrongType", "Empty"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, RobustHostileStore,
                         ::testing::Values(Hostile::Negative, Hostile::Lowest, Hostile::Huge,
                                           Hostile::PastTables, Hostile::WrongType, Hostile::Empty),
                         nameOf);

}  // namespace
}  // namespace tw
