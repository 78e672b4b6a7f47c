// A minute of the built-in player on "Main GamePlay", driven through the automation script as
// a player's session would be.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

// Seed 5 starts at sea and reaches the mountains within the minute.
constexpr const char* kSeed = "5";

// Dumps every second instead of once at the end, because the test collects the environments from
// the dumps; this also gives the 60 dumps it expects.
std::string minuteOfAutoplay() {
  std::string s = "prefs set tut int 1\nscene Main GamePlay\nautoplay on\n";
  for (int i = 0; i < 60; ++i) s += "seconds 1\ndump\n";
  return s;
}

// The replay check compares whole dumps, so a running clock would make two equal runs differ. The
// new data folder does the same for stored coins and scores: the second run starts with none of
// the first one's.
test::RunResult sail(const char* seed) {
  test::TempDir dir;
  // A fixed device clock: the dump reports it.
  return test::runGame(
      {"--seed", seed, "--data-dir", dir.path().string(), "--clock", "2026-03-01T12:00:00"},
      minuteOfAutoplay());
}

TEST(RunFlowTest, AutoplayMinuteCrossesEnvironmentsAndReplaysExactly) {
  const test::RunResult a = sail(kSeed);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(a.dumps.size(), 60u);

  std::set<std::string> environments;
  for (const std::string& line : a.dumps)
    environments.insert(json::parse(line)["environment"].get<std::string>());
  EXPECT_GE(environments.size(), 2u) << "the run stayed in one environment";

  const json first = json::parse(a.dumps.front());
  const json last = json::parse(a.dumps.back());
  EXPECT_EQ(last["scene"], "Main GamePlay");
  EXPECT_TRUE(last["isPlay"].get<bool>());
  // The first dump is taken 1 s in, so the 2000 units have to be covered in 59 s, about 34 a
  // second.
  EXPECT_GT(last["boat"]["z"].get<double>(), first["boat"]["z"].get<double>() + 2000);
  EXPECT_GT(last["hud"]["distance"].get<int>(), 250);
  EXPECT_GT(last["hud"]["score"].get<int>(), first["hud"]["score"].get<int>());
  EXPECT_GT(last["hud"]["coins"].get<int>(), 0);
  int tagged = 0;
  // Sums the live count of each tag into one total; without cleaning up, it would keep growing
  // with the distance sailed.
  for (const auto& [tag, n] : last["tags"].items()) tagged += n.get<int>();
  EXPECT_LT(tagged, 400) << "passed objects are cleaned away";

  const test::RunResult b = sail(kSeed);
  ASSERT_EQ(b.exitCode, 0) << b.err;
  ASSERT_FALSE(b.dumps.empty());
  // Hashes keep a failure message to two numbers instead of two whole dumps.
  EXPECT_EQ(std::hash<std::string>{}(a.dumps.back()), std::hash<std::string>{}(b.dumps.back()))
      << "same seed, same script: the run must replay frame for frame";

  const test::RunResult other = sail("3");
  ASSERT_FALSE(other.dumps.empty());
  EXPECT_NE(json::parse(other.dumps.back())["boat"], last["boat"]) << "the seed changes the run";
}

}  // namespace
}  // namespace tw
