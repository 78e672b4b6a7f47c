// A zigzag river sailed headless: the built-in player takes its bends in the inner lanes, and
// at the first right bend a boat steered into the outer lane runs aground while one in the
// middle lane sails on with the camera swinging round it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

constexpr const char* kZigzag = "Main GamePlayRiverZigzag";

std::string prefix(int seconds) {
  std::string s = std::string("scene ") + kZigzag + "\nautoplay on\n";
  for (int i = 0; i < seconds; ++i) s += "seconds 1\ndump\n";
  return s;
}

test::RunResult sail(const std::string& seed, const std::string& script) {
  test::TempDir dir;
  return test::runGame({"--seed", seed, "--data-dir", dir.path().string()}, script);
}

// The second at which the first right bend's arrow shows, and the boat's x then.
struct Approach {
  int second = -1;
  double boatX = 0;
};

Approach firstRightBend(const std::string& seed) {
  const test::RunResult r = sail(seed, prefix(90));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (size_t i = 0; i < r.dumps.size(); ++i) {
    const json d = json::parse(r.dumps[i]);
    if (d["hud"].is_null()) continue;
    if (d["hud"]["left"].get<bool>()) return {};  // this seed bends left first
    if (d["hud"]["right"].get<bool>()) return {static_cast<int>(i) + 1, d["boat"]["x"]};
  }
  return {};
}

TEST(TrackVarietyFlowTest, AtARightBendTheOuterLaneIsWreckedAndTheMiddleIsNot) {
  std::string seed;
  Approach a;
  for (const char* s : {"1", "2", "3", "4", "5", "6"}) {
    a = firstRightBend(s);
    if (a.second > 0) {
      seed = s;
      break;
    }
  }
  ASSERT_GT(a.second, 0) << "no seed brought a right bend first";
  // The built-in player kept out of the bend's outer lane on its own.
  {
    const test::RunResult r = sail(seed, prefix(a.second + 6));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json last = json::parse(r.dumps.back());
    EXPECT_GT(last["health"].get<int>(), 0);
    EXPECT_TRUE(last["isPlay"].get<bool>());
  }
  struct Case {
    const char* name;
    int lanesRight;  // lane changes from the middle
    bool wrecked;
  };
  const int lane = static_cast<int>(std::lround(a.boatX / 6));
  for (const Case c : {Case{"outer lane", 1, true}, Case{"middle lane", 0, false}}) {
    SCOPED_TRACE(c.name);
    std::string script = prefix(a.second) + "autoplay off\n";
    for (int i = lane; i < c.lanesRight; ++i) script += "swipe right\nframes 20\n";
    for (int i = lane; i > c.lanesRight; --i) script += "swipe left\nframes 20\n";
    bool swung = false, wreckSeen = false;
    for (int i = 0; i < 40; ++i) script += "seconds 0.15\ndump\n";
    const test::RunResult r = sail(seed, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (size_t i = static_cast<size_t>(a.second); i < r.dumps.size(); ++i) {
      const json d = json::parse(r.dumps[i]);
      swung = swung || d["camera"]["isRight"].get<bool>();
      wreckSeen = wreckSeen || d["health"].get<int>() <= 0;
    }
    EXPECT_TRUE(swung) << "the camera did not swing at the bend";
    EXPECT_EQ(wreckSeen, c.wrecked);
  }
}

// The scenery bed the main source plays, or "none".
std::string bed(const json& d) {
  if (d["audio"].is_null()) return "none";
  for (const json& s : d["audio"]["sources"])
    if (s["name"] == "main") return s["sound"];
  return "none";
}

bool hasButton(const json& d, const char* name) {
  for (const json& b : d["buttons"])
    if (b == name) return true;
  return false;
}

TEST(TrackVarietyFlowTest, TheZigzagRiverRunsItsRapidsAndOpensIntoTheSeaOnlyAtItsEnd) {
  std::string script =
      std::string("prefs set tut int 1\nscene ") + kZigzag +
      "\nframes 30\npress InGameStartPanel\nautoplay on\n";
  for (int i = 0; i < 56; ++i) script += "seconds 5\ndump\n";  // 280 s
  const test::RunResult r = sail("1", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  bool rapidSeen = false, weaponAway = false, sea = false;
  double endZ = -1;
  for (const std::string& line : r.dumps) {
    const json d = json::parse(line);
    const json& river = d["river"];
    ASSERT_FALSE(river.is_null()) << "the zigzag river is laid by the boat";
    const double t = d["time"];
    const double z = d["boat"]["z"];
    if (river["rapid"].get<bool>() && river["rapidSeconds"].get<double>() > 6 && river["laying"]) {
      rapidSeen = true;
      weaponAway = weaponAway || !hasButton(d, "Weapon");
    }
    if (river["ended"].get<bool>() && endZ < 0) endZ = river["endZ"];
    // The river sounds like a river until the boat reaches its end.
    if (endZ < 0 || z < endZ - 40) {
      EXPECT_EQ(bed(d), "River") << "at " << t;
      EXPECT_FALSE(river["sea"]["on"].get<bool>());
    } else if (z > endZ + 60) {
      sea = true;
      EXPECT_EQ(bed(d), "Sea") << "at " << t;
      EXPECT_TRUE(river["sea"]["on"].get<bool>());
      EXPECT_TRUE(river["boundaries"]["on"].get<bool>());
      EXPECT_DOUBLE_EQ(d["bend"]["offset"].get<double>(), 0) << "the world is straight at sea";
    }
  }
  EXPECT_TRUE(rapidSeen);
  EXPECT_TRUE(weaponAway) << "a rapid takes the weapon away";
  EXPECT_GT(endZ, 0) << "the river ended after its four minutes";
  EXPECT_TRUE(sea) << "and the boat sailed on into the sea";
  const json last = json::parse(r.dumps.back());
  EXPECT_GT(last["health"].get<int>(), 0) << "the built-in player is still afloat";
}

TEST(TrackVarietyFlowTest, ALevelThatNeverReachesTheSeaNeverSoundsLikeIt) {
  std::string script = "scene Main GamePlayCave\nframes 30\npress InGameStartPanel\nautoplay on\n";
  for (int i = 0; i < 4; ++i) script += "seconds 5\ndump\n";
  const test::RunResult r = sail("1", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& line : r.dumps) EXPECT_EQ(bed(json::parse(line)), "River");
}

}  // namespace
}  // namespace tw
