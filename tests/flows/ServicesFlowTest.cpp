// Each outside service end to end through the automation script: the menu's buttons, the
// revive screen's video and wheel, the service test modes and the device clock.
#include <gtest/gtest.h>

#include "LoopFlow.h"
#include "game/damage/HealthBar.h"
#include "game/services/FortuneWheelManager.h"
#include "game/ship/ShipMovement.h"

namespace tw::test {
namespace {

using nlohmann::json;

class ServicesFlowTest : public LoopFlow {
 protected:
  // Leaves the menu, starts a run and empties the health. The three frames let the game notice it,
  // so the returned dump already shows the revive screen.
  json wreck() {
    run("press NovicePlay\nseconds 3\nseconds 2\npress InGameStartPanel\nframes 2");
    HealthBar::health = 0;
    return run("frames 3");
  }
};

TEST_F(ServicesFlowTest, TheMenusVideoPaysAHundredWhenWatchedAndNothingWhenSkipped) {
  json s = run("frames 60");
  EXPECT_EQ(s["services"]["video"]["state"], "loaded");
  EXPECT_FALSE(has(s["disabled"], "WatchAd")) << "on once a video is loaded";
  s = run("press WatchAd\nframes 2");
  EXPECT_EQ(s["screens"].back(), "SponsorCardUI");
  s = run("seconds 1\npress SponsorClose\nframes 2");
  EXPECT_EQ(s["coins"], 2500) << "skipped";
  // The 60 frames give the next video time to load after the skipped one. Closing at 5.2 s counts
  // as watched where closing at 1 s did not, so the coins go from 2500 to 2600.
  s = run("frames 60\npress WatchAd\nseconds 5.2\npress SponsorClose\nframes 2");
  EXPECT_EQ(s["coins"], 2600);
  EXPECT_EQ(s["prefs"]["coins"], 2600);
  EXPECT_EQ(s["services"]["video"]["coinRewards"], 1);
  EXPECT_TRUE(has(s["screens"], "MessagePanel"));
}

TEST_F(ServicesFlowTest, ScriptedTestModesFailTheVideoAndRefuseTheSignIn) {
  // The launch's video is loaded; the next one finds none.
  json s =
      run("frames 60\nservice ads none\npress WatchAd\nseconds 1\npress SponsorClose\nframes 60");
  EXPECT_EQ(s["services"]["video"]["mode"], "none");
  EXPECT_NE(s["services"]["video"]["state"], "loaded");
  EXPECT_TRUE(has(s["disabled"], "WatchAd"));
  // The message starts with the script's line number, 1 here because the bad command is the whole
  // script.
  EXPECT_EQ(failure("service ads sometimes"),
            "script:1: service needs ads normal|fail|none or games normal|refuse\n");
  s = run("service games refuse\nframes 1");
  EXPECT_EQ(s["services"]["games"]["mode"], "refuse");
}

TEST_F(ServicesFlowTest, TheDailyRewardPaysOnceADayByTheDeviceClock) {
  json s = run("press DailyReward\nframes 2\npress DailyClaim\nframes 2");
  EXPECT_EQ(s["coins"], 2600);
  EXPECT_EQ(s["services"]["dailyClaims"], 1);
  const int64_t claimed = s["clock"]["localTicks"];
  EXPECT_TRUE(has(s["disabled"], "DailyClaim"));
  s = run("clock advance 3600\nframes 1");
  EXPECT_EQ(s["coins"], 2600);
  // A tick is 100 ns, so an hour is 3600 * 10,000,000 ticks. At least, not exactly, because the
  // frames run since the claim may move the clock as well.
  EXPECT_GE(s["clock"]["localTicks"].get<int64_t>(), claimed + 3600LL * 10'000'000);
  // A day less the hour is 23 h, and the few frames played since the claim bring it just under, so
  // the text starts with 22h.
  EXPECT_EQ(textOf(s, "DailyText").substr(0, 4), "22h ");
  // 82800 s is the other 23 hours: with the 3600 above it makes 86400, a full day after the claim.
  s = run("clock advance 82800\nframes 1\npress DailyClaim\nframes 1");
  EXPECT_EQ(s["coins"], 2700);
  EXPECT_EQ(s["prefs"]["coins"], 2700);
}

TEST_F(ServicesFlowTest, LeaderboardShareAndTheReminder) {
  json s = run("prefs set BestScoreNovice int 4321\npress LeaderBoard\nframes 3");
  EXPECT_EQ(s["screens"].back(), "LeaderboardUI");
  EXPECT_EQ(textOf(s, "NoviceBest"), "4321");
  EXPECT_EQ(s["services"]["games"]["bestNovice"], 4321);
  s = run("press LeaderboardBack\npress NativeShare\nframes 2");
  EXPECT_EQ(s["screens"].back(), "ShareToastUI");
  ASSERT_EQ(s["services"]["shares"].size(), 1u);
  EXPECT_NE(s["services"]["shares"][0].get<std::string>().find("https://"), std::string::npos);
  EXPECT_EQ(s["coins"], 2500) << "the menu's share pays nothing";
  s = run("seconds 3\npress DailyReward\nframes 2");
  // The size is asserted before the first entry is read. The reminder is queued but not fired;
  // moving the device clock on by 61 s fires it without playing that minute.
  ASSERT_EQ(s["services"]["notifications"].size(), 1u);
  EXPECT_EQ(s["services"]["notifications"][0]["channel"], "not1");
  EXPECT_FALSE(s["services"]["notifications"][0]["fired"]);
  s = run("clock advance 61\nframes 1");
  EXPECT_TRUE(s["services"]["notifications"][0]["fired"]);
  EXPECT_EQ(s["services"]["tracking"],
            json::array({"init production", "setCustomerId tidewright-desktop", "startTracking"}));
}

TEST_F(ServicesFlowTest, ReviveByVideoAndByTheWheel) {
  // Gives the video time to load before the wreck, so the revive screen has one to play.
  run("frames 60");
  json s = wreck();
  ASSERT_EQ(s["screens"].back(), "ReviveUI");
  s = run("press ReviveVideo\nseconds 5.2\npress SponsorClose\nseconds 1");
  EXPECT_FALSE(has(s["screens"], "ReviveUI"));
  EXPECT_TRUE(ShipMovement::isPlay) << "revived by the video";
  EXPECT_EQ(s["prefs"]["reviveCoinMultiplayer"], 2);
  EXPECT_EQ(s["services"]["video"]["reviveRewards"], 1);

  // A second wreck in the same run, so the stored reviveCoinMultiplayer goes on from 2 after the
  // video to 3 after the wheel.
  HealthBar::health = 0;
  run("frames 3");
  // Replaces the wheel's draw with a fixed sector. It has to be in place before Spin is pressed,
  // or the outcome would be left to the wheel's own draw.
  FortuneWheelManager::drawSector = [] { return 5; };  // the 180° sector: a revive at once
  s = run("press Spin\nseconds 4.2\nseconds 1");
  EXPECT_FALSE(has(s["screens"], "ReviveUI"));
  EXPECT_TRUE(ShipMovement::isPlay) << "revived by the wheel";
  EXPECT_EQ(s["services"]["wheel"]["spins"], 1);
  EXPECT_EQ(s["prefs"]["reviveCoinMultiplayer"], 3);
}

}  // namespace
}  // namespace tw::test
