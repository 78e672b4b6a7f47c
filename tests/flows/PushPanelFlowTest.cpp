// The mountain river's push panel sailed headless: the gauge fills, the push button comes up as
// the boat slows to a stop, a press of it sends the boat on and pulls the camera back; and the
// built-in player, pushing on its own, sails the river for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

constexpr const char* kMountains = "Main GamePlayMountains";

// Each call sails from a new, empty data folder, so no stored preference or coin carries over from
// an earlier run, and seed 1 keeps the river the same. The folder is removed only after runGame
// has returned its result.
test::RunResult sail(const std::string& script) {
  test::TempDir dir;
  return test::runGame({"--seed", "1", "--data-dir", dir.path().string()}, script);
}

bool listed(const json& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Gives an empty string when no text has that name, so a missing label fails the comparison
// instead of throwing.
std::string shownText(const json& dump, const std::string& name) {
  for (const json& t : dump["texts"])
    if (t["name"] == name) return t["text"];
  return {};
}

TEST(PushPanelFlowTest, TheStalledBoatIsSentOnByThePushButton) {
  const test::RunResult r =
      sail(std::string("scene ") + kMountains +
           "\nframes 30\npress InGameStartPanel\nframes 30\ndump\nseconds 11\ndump\n"
           "seconds 5\ndump\npress PushButton\nframes 15\ndump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The four dumps are indexed below, so a wrong count has to stop the test here. In order they
  // are the start, 11 s on, 16 s on, and 15 frames after the press.
  ASSERT_EQ(r.dumps.size(), 4u);
  const json start = json::parse(r.dumps[0]), shown = json::parse(r.dumps[1]),
             stalled = json::parse(r.dumps[2]), pushed = json::parse(r.dumps[3]);
  EXPECT_FALSE(listed(start["buttons"], "PushButton"));
  EXPECT_TRUE(listed(shown["buttons"], "PushButton")) << "the gauge fills in 10 s";
  EXPECT_LT(shown["boat"]["speed"].get<double>(), start["boat"]["speed"].get<double>());
  EXPECT_EQ(stalled["boat"]["speed"].get<double>(), 0);
  EXPECT_EQ(shownText(stalled, "PushTimer"), "9");
  EXPECT_GT(stalled["health"].get<int>(), 0);

  EXPECT_FALSE(listed(pushed["buttons"], "PushButton"));
  EXPECT_EQ(pushed["boat"]["speed"].get<double>(), 40);
  EXPECT_EQ(shownText(pushed, "PushTimer"), "10");
  EXPECT_GT(pushed["camera"]["distance"].get<double>(),
            stalled["camera"]["distance"].get<double>() + 2)
      << "the push pulls the camera back";
}

TEST(PushPanelFlowTest, TheBuiltInPlayerPushesAndSailsForMinutes) {
  std::string script = std::string("scene ") + kMountains + "\nautoplay on\n";
  for (int minute = 0; minute < 4; ++minute) script += "seconds 60\ndump\n";
  const test::RunResult r = sail(script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  double lastZ = 0;
  for (size_t i = 0; i < r.dumps.size(); ++i) {
    const json d = json::parse(r.dumps[i]);
    SCOPED_TRACE("minute " + std::to_string(i + 1));
    // Reading an int from a null value throws, so a dump without health ends the test before the
    // next line.
    ASSERT_FALSE(d["health"].is_null());
    EXPECT_GT(d["health"].get<int>(), 0);
    // The bound moves with the boat: the first minute must pass z = 500, and if it ends at 2000
    // the second must pass 2500. A boat that stalls for a whole minute fails even if it got far
    // earlier.
    EXPECT_GT(d["boat"]["z"].get<double>(), lastZ + 500) << "the boat keeps sailing";
    lastZ = d["boat"]["z"];
  }
}

}  // namespace
}  // namespace tw
