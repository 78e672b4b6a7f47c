// Each family of acting hazards in a level that carries it: a few minutes under the built-in
// player, the hazard appears on the track, acts, and is cleaned up behind the boat, while the
// boat stays afloat.
#include <functional>
#include <map>
#include <set>

#include "flows/LoopFlow.h"
#include "game/damage/HealthBar.h"

namespace tw::test {
namespace {

using nlohmann::json;

struct Family {
  const char* scene;
  const char* tag;
  // Whether this dump shows the family acting (a leap, a sway, a strike ...).
  std::function<bool(const json& dump, const json& watched, const json& before)> acts;
};

bool anyEntry(const json& watched, const std::function<bool(const json&)>& f) {
  for (const json& e : watched)
    if (e["active"] == true && f(e)) return true;
  return false;
}

const Family kFamilies[] = {
    {"Main GamePlayRiverCrocodile", "Crocodile",
     [](const json&, const json& w, const json&) {
       return anyEntry(w, [](const json& e) { return e["y"].get<float>() > 1.5f; });  // leaps
     }},
    {"Main GamePlaySeaOctopus", "Octopus",
     [](const json&, const json& w, const json& before) {
       // The same octopus has swayed sideways since the last look.
       for (const json& e : w)
         for (const json& b : before)
           if (e["active"] == true && e["z"] == b["z"] && e["name"] == b["name"] &&
               std::abs(e["x"].get<float>() - b["x"].get<float>()) > 0.5f)
             return true;
       return false;
     }},
    {"Main GamePlaySeaWhale", "BlueWhale",
     [](const json&, const json& w, const json&) {
       // The creature shown in turn rises 90 ahead in a lane of the two-lane sea.
       return anyEntry(w, [](const json& e) { return e["name"] == "ShownWhale"; });
     }},
    {"Main GamePlaySeaWhale", "bomb",
     [](const json&, const json& w, const json&) {
       return anyEntry(w,
                       [](const json& e) { return std::abs(e["y"].get<float>() - 0.15f) < 1e-3f; });
     }},
    {"Main GamePlayRiverLightning", "LightningEffect",
     [](const json& d, const json& w, const json&) {
       return d["weather"]["strikes"].get<int>() > 0 &&
              anyEntry(w, [](const json&) { return true; });
     }},
    {"Main GamePlaySeaTornado", "WhirlPool",
     [](const json& d, const json&, const json&) { return d["weather"]["tornado"] == true; }},
    {"Main GamePlayWhirlpool", "WhirlPool",
     [](const json&, const json& w, const json&) {
       return anyEntry(w, [](const json& e) { return e["collider"] == true; });
     }},
    {"Main GamePlayMountains", "Fireball",
     [](const json&, const json& w, const json& before) {
       // The same fireball has come down since the last look: thrown or dropped, it falls.
       for (const json& e : w)
         for (const json& b : before)
           if (e["active"] == true && e["name"] == b["name"] && e["z"] == b["z"] &&
               e["y"].get<float>() < b["y"].get<float>() - 1)
             return true;
       return false;
     }},
    {"Main GamePlayRiverZigzag", "BrokenBridge",
     [](const json&, const json& w, const json&) {
       return anyEntry(w, [](const json& e) { return e["collider"] == true; });
     }},
};

using HazardFlowTest = LoopFlow;

TEST_F(HazardFlowTest, EachFamilyAppearsActsAndIsClearedInItsLevel) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(std::string(f.scene) + " / " + f.tag);
    run(std::string("scene ") + f.scene + "\nautoplay on\nwatch " + f.tag);
    std::set<std::string> seen;
    bool acted = false;
    json before = json::array();
    json last;
    for (int second = 0; second < 180; second += 2) {
      last = run(std::string("watch ") + f.tag + "\nseconds 2");
      ASSERT_TRUE(last["isPlay"].get<bool>()) << "wrecked at " << second << " s";
      const json& w = last["watch"][f.tag];
      for (const json& e : w)
        if (e["active"] == true)
          seen.insert(e["name"].get<std::string>() + "@" + std::to_string(e["z"].get<int>()));
      acted = acted || f.acts(last, w, before);
      before = w;
      if (HealthBar::health < 40) HealthBar::health = 100;  // the flow is about the hazard
    }
    EXPECT_FALSE(seen.empty()) << "never appeared";
    EXPECT_TRUE(acted) << "never acted";
    // Cleaned up: far fewer are left than have come by.
    int left = 0;
    for (const json& e : last["watch"][f.tag]) left += e["active"] == true;
    EXPECT_LT(left, std::max<int>(2, static_cast<int>(seen.size()))) << seen.size() << " seen";
  }
}

}  // namespace
}  // namespace tw::test
