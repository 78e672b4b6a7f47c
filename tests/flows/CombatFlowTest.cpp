// A run in which the player fires the cannon at a barrel ahead in the lane: the barrel falls
// away, and one unit of ammunition is gone from the HUD and from the store.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "LoopFlow.h"
#include "game/damage/HealthBar.h"

namespace tw {
namespace {

using nlohmann::json;

// What a shot could hit first: everything on the track the cannon would choose from.
constexpr const char* kObstacleTags[] = {"Rock",      "WoodenLog", "Barrel1",      "Barrel",
                                         "Trees",     "Crocodile", "BrokenBridge", "TreeBridge",
                                         "BlueWhale", "Octopus"};

// The nearest obstacle in the boat's lane more than 40 ahead (the cannon's choice), if it is a
// barrel within reach.
const json* barrelTarget(const json& dump) {
  const double x = dump["boat"]["x"].get<double>(), z = dump["boat"]["z"].get<double>();
  const json* nearest = nullptr;
  for (const char* tag : kObstacleTags)
    for (const json& o : dump["watch"][tag]) {
      const double dz = o["z"].get<double>() - z;
      if (!o["active"].get<bool>() || std::abs(o["x"].get<double>() - x) >= 2 || dz <= 40) continue;
      if (!nearest || dz < (*nearest)["z"].get<double>() - z) nearest = &o;
    }
  if (!nearest || (*nearest)["name"] != "Barrel1" || (*nearest)["z"].get<double>() - z > 90)
    return nullptr;
  return nearest;
}

using CombatFlowTest = test::LoopFlow;

TEST_F(CombatFlowTest, ACannonShotAtABarrelAheadSinksItAndSpendsOneUnit) {
  // Each run is a new driver, so each names what its dump watches.
  std::string watch;
  for (const char* tag : kObstacleTags) watch += std::string("watch ") + tag + "\n";
  run("prefs set CurrentWeapon int 2\nscene Main GamePlay\nseconds 2.2\npress InGameStartPanel");
  // Sail the middle lane until a barrel is the cannon's target; the harness keeps the boat afloat.
  json before;
  const json* barrel = nullptr;
  for (int step = 0; step < 600 && !barrel; ++step) {
    before = run(watch + "frames 5");
    ASSERT_TRUE(before["isPlay"].get<bool>());
    HealthBar::health = 100;
    barrel = barrelTarget(before);
  }
  ASSERT_NE(barrel, nullptr) << "no barrel came up in the lane in 50 s";
  const std::string name = (*barrel)["name"];
  const double z = (*barrel)["z"];
  EXPECT_TRUE((*barrel)["collider"].get<bool>());
  EXPECT_EQ(before["powers"]["weapon"], 2);
  EXPECT_TRUE(before["powers"]["cannonLoaded"].get<bool>());

  const json fired = run("press Weapon\nframes 1");
  EXPECT_EQ(fired["hud"]["weaponCount"], before["hud"]["weaponCount"].get<int>() - 1);
  EXPECT_EQ(fired["prefs"]["weapons"], before["prefs"]["weapons"].get<int>() - 1)
      << "the store holds the count the HUD shows";
  EXPECT_FALSE(fired["powers"]["cannonLoaded"].get<bool>()) << "reloading";

  const json after = run(watch + "seconds 1.5");
  bool sank = false;
  for (const json& o : after["watch"]["Barrel1"])
    if (o["name"] == name && o["z"].get<double>() == z)
      sank = o["y"].get<double>() < -1 && !o["collider"].get<bool>();
  EXPECT_TRUE(sank) << "the barrel at " << z << " (boat at " << before["boat"]["z"]
                    << ") falls away: " << after["watch"]["Barrel1"] << after["tags"];
}

}  // namespace
}  // namespace tw
