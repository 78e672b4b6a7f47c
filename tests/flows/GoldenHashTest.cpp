// Determinism across builds: one fixed script on one fixed seed must end in the same state in
// every build the suite runs (the optimised one and the sanitizer's Debug one), with every
// compiler we build with. A drift here means the simulation reads something it should not (an
// uninitialised field, the wall clock, an unordered container's order, a fused multiply-add).
//
// When a change is MEANT to alter play (a new rule, a retuned speed, a new object in a level),
// the hash changes with it: run this test, copy the hash its failure prints into kGoldenHash,
// and say in the commit that play changed on purpose. Never update it to quiet a drift that
// only one build shows: that drift is the bug this test is here to catch.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "testkit/Soak.h"
#include "testkit/StateHash.h"

namespace tw {
namespace {

using nlohmann::json;

constexpr uint64_t kGoldenHash = 0x2805c2e08206de25ull;
constexpr uint64_t kSeed = 3;

// A level sailed by hand straight down the middle lane until it wrecks, revived with coins,
// then a few minutes of the built-in player. Each stage dumps, so the test can check that the
// script still does what it says before it trusts the hash.
const char* const kScript = R"(scene Main GamePlaySeaWhale - Copy
seconds 2
press InGameStartPanel
seconds 140
dump
press ReviveCoins
seconds 1
dump
autoplay on
seconds 120
dump
)";

std::vector<json> dumpsOf(const std::string& out) {
  std::vector<json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') dumps.push_back(json::parse(line));
  return dumps;
}

bool shows(const json& dump, const std::string& screen) {
  for (const auto& s : dump["screens"])
    if (s == screen) return true;
  return false;
}

TEST(GoldenHashTest, AFixedScriptOnAFixedSeedEndsInTheCommittedState) {
  test::TempDir dir;
  Game game(headlessOptions(dir.path(), kSeed));
  game.launch();
  std::string out, err;
  ASSERT_EQ(runCommands(game, kScript, &out, &err), 0) << err;

  const std::vector<json> dumps = dumpsOf(out);
  ASSERT_EQ(dumps.size(), 3u) << out;
  EXPECT_TRUE(shows(dumps[0], "ReviveUI")) << "the boat should be wrecked by now: " << dumps[0];
  EXPECT_FALSE(dumps[0]["isPlay"].get<bool>());
  EXPECT_FALSE(shows(dumps[1], "ReviveUI")) << "the revive should have closed: " << dumps[1];
  EXPECT_TRUE(dumps[1]["isPlay"].get<bool>()) << "revived";
  EXPECT_EQ(dumps[2]["scene"], "Main GamePlaySeaWhale - Copy");
  EXPECT_GT(dumps[2]["boat"]["z"].get<double>(), dumps[1]["boat"]["z"].get<double>() + 1000)
      << "the built-in player sailed on";

  const uint64_t hash = stateHash(game);
  char actual[32];
  std::snprintf(actual, sizeof actual, "0x%016" PRIx64 "ull", hash);
  EXPECT_EQ(hash, kGoldenHash)
      << "the golden run ended in another state: its hash is now " << actual
      << ". If this change is meant to alter play, set kGoldenHash in " << __FILE__ << " to "
      << actual << " and say so in the commit; if it is not, something in the simulation is "
      << "not deterministic (see the top of the file).";
}

}  // namespace
}  // namespace tw
