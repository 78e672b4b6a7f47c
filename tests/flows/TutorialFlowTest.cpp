// A new player's first launch, driven through the automation script as a player would: the
// story before the first run, the tutorial teaching on its own stretch of water, the track
// taking over, and the first wreck. A second launch goes straight to the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

bool shows(const json& dump, const std::string& screen) {
  for (const auto& s : dump["screens"])
    if (s == screen) return true;
  return false;
}

TEST(TutorialFlowTest, FirstLaunchTellsTheStoryThenTeachesTheRunUntilTheFirstWreck) {
  test::TempDir dir;
  // Dumps: 0 the menu, 1 the story opened, 2 its caption typing, 3 the run after the story,
  // then one a second through the tutorial, and the last after the boat sailed on straight.
  std::string script = R"(dump
press NovicePlay
dump
seconds 1.5
dump
press IntroNext
press IntroNext
press IntroNext
press IntroNext
seconds 2.2
dump
seconds 1
press InGameStartPanel
)";
  constexpr int kTutorialSeconds = 40;
  for (int i = 0; i < kTutorialSeconds; ++i) script += "seconds 1\ndump\n";
  script += "seconds 60\ndump\n";
  const test::RunResult r =
      test::runGame({"--seed", "4", "--data-dir", dir.path().string()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<json> d;
  for (const std::string& line : r.dumps) d.push_back(json::parse(line));
  ASSERT_EQ(d.size(), 4u + kTutorialSeconds + 1) << r.out;

  EXPECT_EQ(d[0]["scene"], "Menu");
  EXPECT_TRUE(d[0]["intro"].is_null());
  EXPECT_EQ(d[1]["intro"]["slide"], 0) << "the story comes before the first run";
  EXPECT_EQ(d[1]["scene"], "Menu");
  EXPECT_TRUE(d[2]["intro"]["typing"].get<bool>());
  EXPECT_FALSE(d[2]["intro"]["caption"].get<std::string>().empty());

  // Next past the fourth slide ended the story and sailed into the first level.
  EXPECT_EQ(d[3]["scene"], "Main GamePlaySeaWhale - Copy");
  EXPECT_TRUE(d[3]["intro"].is_null());
  EXPECT_EQ(d[3]["prefs"]["introShown"], 1);
  ASSERT_FALSE(d[3]["tutorial"].is_null()) << "the first run plays the tutorial";
  EXPECT_LT(d[3]["boat"]["z"].get<double>(), 200) << "from the start of its own stretch";

  // Every hint in its order, each while the guided part runs; then the track takes over,
  // with nothing of the level's own thrown at the boat before it does.
  const std::vector<std::string> order{"LeftArrow",  "RightArrow", "UpArrow",    "AttackArrow",
                                       "DolphArrow", "TapCollect", "WelcomeText"};
  std::vector<std::string> seen;
  int handOver = -1;
  for (int i = 4; i < 4 + kTutorialSeconds; ++i) {
    const json& t = d[static_cast<size_t>(i)]["tutorial"];
    ASSERT_FALSE(t.is_null()) << "the tutorial stays with its run";
    for (const auto& h : t["hints"])
      if (seen.empty() || seen.back() != h) seen.push_back(h);
    if (handOver < 0 && !t["guided"].get<bool>()) handOver = i;
  }
  EXPECT_EQ(seen, order);
  ASSERT_GT(handOver, 0) << "the guided part ends";
  EXPECT_FALSE(d[static_cast<size_t>(handOver)]["environment"].is_null());
  EXPECT_GE(d[static_cast<size_t>(handOver - 1)]["health"].get<int>(), 90)
      << "the tutorial's stretch is a place to learn";

  const json& end = d.back();
  EXPECT_TRUE(shows(end, "ReviveUI")) << "the boat sailed straight until it wrecked";
  EXPECT_FALSE(end["isPlay"].get<bool>());

  // The story is told once: the next launch sails at once.
  const test::RunResult again = test::runGame({"--seed", "4", "--data-dir", dir.path().string()},
                                              "press NovicePlay\nseconds 3\ndump\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  ASSERT_EQ(again.dumps.size(), 1u);
  const json next = json::parse(again.dumps[0]);
  EXPECT_TRUE(next["intro"].is_null());
  EXPECT_NE(next["scene"], "Menu");
}

}  // namespace
}  // namespace tw
