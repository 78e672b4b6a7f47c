// The pet arena played through the automation script, launch to launch: the first visit, a
// pet's bonus refilled by the device clock between launches, and a clock set back.
#include <gtest/gtest.h>

#include "LoopFlow.h"
#include "content/pets/PetSheet.h"
#include "engine/platform/Clock.h"

namespace tw::test {
namespace {

using nlohmann::json;

constexpr int kChickenBonus = content::pets::kPets[1].coinsToGive;
constexpr double kChickenWait = content::pets::kPets[1].fillTime;
// 2026-03-01 12:00 local (the headless clock's zone is UTC).
constexpr int64_t kDay = 638'764'272'000'000'000;

class PetFlowTest : public LoopFlow {
 protected:
  // A new launch on the same data folder with the device clock at `ticks`.
  void relaunchAt(int64_t ticks) { relaunch(false, ticks); }
  static json chicken(const json& s) {
    for (const auto& a : s["pets"]["animals"])
      if (a["pet"] == "chicken") return a;
    return nullptr;
  }
  static int64_t later(double seconds) {
    return kDay + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond));
  }
};

TEST_F(PetFlowTest, AFirstVisitTakesTheChickenTapsItAndComesBackForMoreAfterAWhile) {
  relaunchAt(kDay);
  json s = run("press PetArena\nseconds 5");
  EXPECT_EQ(s["scene"], "PetShop");
  EXPECT_EQ(s["pets"]["tutorial"], true);
  EXPECT_FALSE(has(s["buttons"], "PetBack")) << "the first visit's hints keep the player in";
  EXPECT_EQ(s["pets"]["hint"], "shop");

  s = run("press PetShopBtn\nseconds 0.5");
  EXPECT_EQ(s["pets"]["hint"], "buy");
  EXPECT_TRUE(has(s["disabled"], "Unlock_cat"));
  s = run("press Unlock_chicken\nframes 2");
  EXPECT_EQ(s["prefs"]["chicken_status"], 1);
  EXPECT_EQ(s["coins"], 2500) << "the chicken is free";
  EXPECT_EQ(chicken(s)["shown"], true);
  EXPECT_EQ(chicken(s)["ready"], true) << "never tapped: ready at once";

  s = run("tap chiken\nframes 2");
  EXPECT_EQ(s["coins"], 2500 + kChickenBonus);
  EXPECT_EQ(s["prefs"]["coins"], 2500 + kChickenBonus);
  EXPECT_EQ(chicken(s)["ready"], false);
  EXPECT_EQ(s["pets"]["tutorial"], false);
  s = run("seconds 1\npress PetCongratsOk\npress PetBack\nframes 2");
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["screens"], json::array({"MainMenuUI"}));

  // Back before the bar has refilled: the wait shows, and a tap pays nothing.
  relaunchAt(later(kChickenWait / 2));
  s = run("press PetArena\nseconds 5");
  EXPECT_EQ(s["pets"]["tutorial"], false);
  EXPECT_TRUE(has(s["buttons"], "PetBack"));
  EXPECT_NEAR(chicken(s)["fill"].get<double>(), 0.5, 0.05);
  s = run("tap chiken\nframes 2");
  EXPECT_EQ(s["coins"], 2500 + kChickenBonus);

  // Back after the wait: it pays again.
  relaunchAt(later(kChickenWait + 60));
  s = run("press PetArena\nseconds 5");
  EXPECT_EQ(chicken(s)["ready"], true);
  s = run("tap chiken\nframes 2");
  EXPECT_EQ(s["coins"], 2500 + 2 * kChickenBonus);
  s = run("key back\nframes 2");
  EXPECT_EQ(s["scene"], "Menu");
}

TEST_F(PetFlowTest, AClockSetBackRestartsTheWaitInsteadOfLockingThePet) {
  relaunchAt(kDay);
  run("prefs set tutorial int 0\nprefs set chicken_status int 1\npress PetArena\nseconds 5\n"
      "tap chiken\nframes 2\nkey back\nframes 2");
  // A year back: the stored tap lies in the future.
  relaunchAt(kDay - 365 * kTicksPerDay);
  json s = run("press PetArena\nseconds 5");
  EXPECT_EQ(chicken(s)["ready"], false);
  EXPECT_LT(chicken(s)["fill"].get<double>(), 0.05) << "the wait restarted from now";
  s = run("seconds " + std::to_string(kChickenWait + 1) + "\ntap chiken\nframes 2");
  EXPECT_EQ(s["coins"], 2500 + 2 * kChickenBonus) << "one wait later, not a year later";
}

}  // namespace
}  // namespace tw::test
