// Random input from the first scene on, with the game's promises checked after every event.
// Four seeded shards, so ctest plays them side by side.
//
// Short form (CI): 100,000 events in all (2,000 under the sanitizers' debug build).
// Long form: TW_MONKEY_EVENTS=1000000 (scripts/monkey.sh), split over the shards.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Game.h"
#include "engine/prefs/PrefStore.h"
#include "game/hud/HudUI.h"
#include "game/session/Global.h"
#include "robustness/RobustnessConfig.h"
#include "support/TempDir.h"
#include "testkit/Monkey.h"

namespace tw {
namespace {

constexpr int kShards = 4;

class RobustMonkey : public ::testing::TestWithParam<int> {};

TEST_P(RobustMonkey, KeepsEveryPromise) {
  // An event costs ~2 ms in an optimised build but ~25 ms in the sanitizers' debug build, so
  // that pass plays a smaller share; each shard stays within a minute or so on one core.
  const double total = test::envNumber("TW_MONKEY_EVENTS", test::kSanitized ? 2000 : 100000);
  test::TempDir dir;
  MonkeyOptions o;
  o.seed = static_cast<uint64_t>(test::envNumber("TW_MONKEY_SEED", 1)) * 1000 +
           static_cast<uint64_t>(GetParam());
  o.events = static_cast<int64_t>(total / kShards);
  o.dataDir = dir.path();
  const MonkeyReport r = runMonkey(o);
  std::printf("%s\n", r.summary().c_str());
  EXPECT_EQ(r.events, o.events);
  for (const std::string& v : r.violations) ADD_FAILURE() << v;
}

INSTANTIATE_TEST_SUITE_P(, RobustMonkey, ::testing::Range(0, kShards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

// A few events on a store of their own, with no relaunch unless asked for.
MonkeyOptions shortRun(const test::TempDir& dir, uint64_t seed, int64_t events) {
  MonkeyOptions o;
  o.seed = seed;
  o.events = events;
  o.dataDir = dir.path();
  o.relaunchEvery = 0;
  return o;
}

// The checks themselves: a fault planted after a few events is reported, naming what broke.
TEST(RobustMonkeyChecks, PlantedFaultsAreReported) {
  const struct {
    const char* fault;
    std::function<void(Game&)> plant;
    const char* expected;
  } cases[] = {
      {"coins granted on no screen",
       [](Game&) {
         Global::coins += 40;
         Global::Save();
       },
       "coins credited beyond"},
      {"a negative balance",
       [](Game&) {
         Global::coins = -1;
         Global::Save();
       },
       "the balance is -1"},
      {"the stored balance written behind the session's back",
       [](Game& g) {
         g.prefs().setInt("coins", Global::coins + 7);
         g.prefs().save();
       },
       "the store holds"},
      {"a file that disagrees with the session",
       [](Game& g) {
         g.prefs().setInt("coins", Global::coins + 3);
         g.prefs().save();
         g.prefs().setInt("coins", Global::coins);
       },
       "the store file holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    test::TempDir dir;
    MonkeyOptions o = shortRun(dir, 7, 40);
    o.afterEvent = [&](Game& g, int64_t event) {
      if (event == 20) c.plant(g);
    };
    const MonkeyReport r = runMonkey(o);
    ASSERT_FALSE(r.violations.empty());
    EXPECT_NE(r.violations.front().find(c.expected), std::string::npos) << r.violations.front();
    EXPECT_NE(r.violations.front().find("event 20"), std::string::npos) << r.violations.front();
  }
}

// A run that pays out more than it collected: the credit is reported against the run's coins.
TEST(RobustMonkeyChecks, ACreditBeyondTheRunsCoinsIsReported) {
  test::TempDir dir;
  MonkeyOptions o = shortRun(dir, 3, 3000);
  o.maxViolations = 1;  // the first report ends the run
  bool planted = false;
  o.afterEvent = [&](Game&, int64_t) {
    if (planted || !HudUI::instance) return;
    planted = true;
    Global::coins += HudUI::coins + 500;
    Global::Save();
  };
  const MonkeyReport r = runMonkey(o);
  if (!planted) GTEST_SKIP() << "the monkey reached no run in this build";
  ASSERT_FALSE(r.violations.empty());
  EXPECT_NE(r.violations.front().find("credited beyond what the run collected"), std::string::npos)
      << r.violations.front();
}

// A balance saved before a quit is there after the next launch; one lost on the way is
// reported.
TEST(RobustMonkeyChecks, ARelaunchThatLosesTheBalanceIsReported) {
  test::TempDir dir;
  MonkeyOptions o = shortRun(dir, 11, 30);
  o.relaunchEvery = 1;  // every event
  o.afterEvent = [](Game& g, int64_t event) {
    // Wipes the file's balance as the game closes: the next launch reads the default.
    if (event == 10) {
      Global::coins = 2400;
      Global::Save();
      g.prefs().deleteKey("coins");
    }
  };
  const MonkeyReport r = runMonkey(o);
  EXPECT_GT(r.launches, 20);
  bool found = false;
  for (const std::string& v : r.violations)
    found |=
        v.find("the relaunched game holds 2500 coins, the session before it closed with 2400") !=
        std::string::npos;
  EXPECT_TRUE(found) << (r.violations.empty() ? "no violation" : r.violations.front());
}

}  // namespace
}  // namespace tw
