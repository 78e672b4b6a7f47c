// One long run through its hours, headless: day, twilight, night with the torch lit, moonlight
// and day again, the built-in player sailing through the dark; and the high-detail setting
// switched in the settings and taken into the next run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

test::RunResult play(const std::string& script) {
  test::TempDir dir;
  return test::runGame({"--seed", "1", "--data-dir", dir.path().string()}, script);
}

TEST(AmbienceFlowTest, ALongRunPassesThroughEveryHourAndTheBuiltInPlayerSailsTheNight) {
  const test::RunResult r = play(
      "scene Main GamePlay\nframes 30\npress InGameStartPanel\nautoplay on\n"
      "seconds 10\ndump\nseconds 40\ndump\nseconds 22\ndump\npress Torch\nframes 2\ndump\n"
      "seconds 40\ndump\nseconds 30\ndump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 6u);
  json d[6];
  for (size_t i = 0; i < 6; ++i) d[i] = json::parse(r.dumps[i])["ambience"];
  const char* phases[] = {"day", "twilight", "night", "night", "moonlight", "day"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(d[i]["phase"], phases[i]) << i;
  EXPECT_NEAR(d[1]["hour"].get<double>(), 18, 0.05) << "sunset";
  EXPECT_LT(d[2]["hour"].get<double>(), 5) << "past midnight";

  // Night: dark blue fog, the torch on offer; lit, the night lights hold the day's thinner fog.
  const json& fog = d[2]["fog"];
  EXPECT_GT(fog["color"][2].get<double>(), fog["color"][0].get<double>() + 0.1) << "blue";
  EXPECT_GT(fog["color"][2].get<double>(), 0.3) << "not black";
  EXPECT_TRUE(d[2]["torch"]);
  EXPECT_FALSE(d[2]["nightLights"]);
  EXPECT_TRUE(d[3]["nightLights"]);
  EXPECT_FALSE(d[3]["torch"]);
  EXPECT_LT(d[3]["fog"]["density"].get<double>(), fog["density"].get<double>());
  EXPECT_EQ(d[3]["fog"]["density"], d[0]["fog"]["density"]);
  EXPECT_EQ(json::parse(r.dumps[3])["hud"]["torchCount"], 4);

  EXPECT_TRUE(d[4]["nightLights"]) << "they burn on into the moonlight";
  EXPECT_FALSE(d[5]["nightLights"]) << "the day puts them out";
  EXPECT_FALSE(d[5]["torch"]);
  const json last = json::parse(r.dumps[5]);
  EXPECT_TRUE(last["isPlay"]) << "the built-in player came through the night";
  EXPECT_GT(last["health"].get<int>(), 0);
}

TEST(AmbienceFlowTest, HighDetailSwitchedInTheSettingsLightsTheNextRunsPass) {
  const test::RunResult r = play(
      "press Settings\nframes 2\ndump\npress HDOn\nframes 2\ndump\npress SettingsBack\n"
      "scene Main GamePlay\nframes 2\ndump\nprefs set HD int 0\nscene Main GamePlay\n"
      "frames 2\ndump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  const json before = json::parse(r.dumps[0]), on = json::parse(r.dumps[1]),
             run = json::parse(r.dumps[2]), off = json::parse(r.dumps[3]);
  EXPECT_FALSE(before["ambience"]["highDetail"]);
  EXPECT_FALSE(before["ambience"]["postProcess"]);
  EXPECT_TRUE(on["ambience"]["highDetail"]);
  EXPECT_EQ(on["prefs"]["HD"], 1);
  EXPECT_TRUE(on["ambience"]["postProcess"]) << "the menu's camera takes it at once";
  EXPECT_TRUE(run["ambience"]["postProcess"]);
  EXPECT_FALSE(off["ambience"]["postProcess"]);
}

}  // namespace
}  // namespace tw
