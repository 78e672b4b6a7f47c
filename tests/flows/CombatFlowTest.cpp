// A run in which the player fires the cannon at a barrel ahead in the lane: the barrel falls
// away, and one unit of ammunition is gone from the HUD and from the store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using nlohmann::json;

// Seed 5 lays a barrel in the middle lane 79 units ahead of the boat at the moment of the shot,
// with nothing nearer in the lane.
const char* const kScript = R"(prefs set CurrentWeapon int 2
scene Main GamePlay
seconds 2.2
press InGameStartPanel
watch Barrel1
frames 246
dump
press Weapon
frames 1
dump
seconds 1.5
dump
)";

const json* barrelAhead(const json& dump) {
  const double z = dump["boat"]["z"].get<double>();
  for (const json& o : dump["watch"]["Barrel1"])
    if (std::abs(o["x"].get<double>()) < 2 && o["z"].get<double>() > z + 40 &&
        o["z"].get<double>() < z + 120)
      return &o;
  return nullptr;
}

TEST(CombatFlowTest, ACannonShotAtABarrelAheadSinksItAndSpendsOneUnit) {
  test::TempDir dir;
  const test::RunResult r =
      test::runGame({"--seed", "5", "--data-dir", dir.path().string()}, kScript);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u) << r.out;
  const json before = json::parse(r.dumps[0]);
  const json fired = json::parse(r.dumps[1]);
  const json after = json::parse(r.dumps[2]);

  const json* barrel = barrelAhead(before);
  ASSERT_NE(barrel, nullptr) << "the script expects a barrel ahead in the lane: "
                             << before["watch"];
  const std::string name = (*barrel)["name"];
  const double z = (*barrel)["z"];
  EXPECT_TRUE((*barrel)["collider"].get<bool>());
  EXPECT_EQ(before["powers"]["weapon"], 2);
  EXPECT_TRUE(before["powers"]["cannonLoaded"].get<bool>());

  EXPECT_EQ(fired["hud"]["weaponCount"], before["hud"]["weaponCount"].get<int>() - 1);
  EXPECT_EQ(fired["prefs"]["weapons"], before["prefs"]["weapons"].get<int>() - 1)
      << "the store holds the count the HUD shows";
  EXPECT_FALSE(fired["powers"]["cannonLoaded"].get<bool>()) << "reloading";

  bool sank = false;
  for (const json& o : after["watch"]["Barrel1"])
    if (o["name"] == name && o["z"].get<double>() == z)
      sank = o["y"].get<double>() < -1 && !o["collider"].get<bool>();
  EXPECT_TRUE(sank) << "the barrel falls away: " << after["watch"];
  EXPECT_EQ(after["health"], before["health"]) << "the boat never touched it";
}

}  // namespace
}  // namespace tw
