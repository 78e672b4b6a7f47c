/*
 * Covers the daily reward: its countdown text, the reading of its stored time, and the panel that
 * pays it out. A claim adds 100 coins and stores the time, and the button then stays shut until
 * the device clock has moved on by a day. The tests move that clock by hand, forwards and
 * backwards, and run a frame so that the panel catches up.
 */
#include <gtest/gtest.h>

#include "ServiceWorld.h"
#include "game/services/DailyPanelUI.h"
#include "game/services/DailyReward.h"

namespace tw::test {
namespace {

TEST(DailyRewardCountdown, RoundsOnlyTheSeconds) {
  // Hours and minutes are cut off while seconds are rounded with no carry, so 59.5 s reads as 60
  // seconds and not as one minute. 3725.6 s is 1 h, 2 min and 5.6 s, shown as 06. Hours are not
  // wrapped into days and may take three digits.
  const struct {
    double left;
    const char* text;
  } cases[] = {{90'000.2, "25h 00m 00s"},
               {59.5, "00h 00m 60s"},
               {3725.6, "01h 02m 06s"},
               {360'000, "100h 00m 00s"}};
  for (const auto& c : cases) EXPECT_EQ(DailyReward::countdownText(c.left), c.text) << c.left;
}

TEST(DailyRewardStored, ADamagedTimeReadsAsAbsent) {
  // Only a whole unsigned number is accepted. The rejected samples are empty, end in a letter,
  // carry a sign, or are too large for 64 bits.
  EXPECT_EQ(DailyReward::parseStored("638764272000000000"), 638'764'272'000'000'000u);
  for (const char* bad : {"", "12x", "-5", "99999999999999999999999"})
    EXPECT_FALSE(DailyReward::parseStored(bad).has_value()) << bad;
}

class DailyRewardTest : public ServiceWorld {
 protected:
  DailyReward& open() {
    DailyPanelUI::ShowUI(world);
    frames();
    return *world.findObjectOfType<DailyReward>();
  }
};

TEST_F(DailyRewardTest, PaysOnceThenCountsDownADay) {
  open();
  EXPECT_EQ(textOf("DailyText"), "Daily Reward");
  ASSERT_TRUE(press("DailyClaim"));
  EXPECT_EQ(Global::coins, 2600);
  EXPECT_EQ(store->getInt("coins", 0), 2600);
  EXPECT_FALSE(store->getString("LastRewarded").empty()) << "saved with the coins";
  EXPECT_EQ(textOf("DailyMessage"), "You get 100 coins!");
  frames();
  // A moment after the claim slightly less than a day is left, and the last seconds round up to
  // 60.
  EXPECT_EQ(textOf("DailyText"), "23h 59m 60s");
  EXPECT_FALSE(press("DailyClaim"));
  EXPECT_EQ(Global::coins, 2600);
  platform.manualClock().advanceSeconds(86'400);
  frames();
  EXPECT_EQ(textOf("DailyText"), "Daily Reward");
  EXPECT_TRUE(press("DailyClaim"));
  EXPECT_EQ(Global::coins, 2700);
}

TEST_F(DailyRewardTest, AClockSetBackRestartsTheWaitInsteadOfPaying) {
  open();
  ASSERT_TRUE(press("DailyClaim"));
  // The stored claim now lies three days ahead. Counting on from it would leave about 96 hours to
  // wait; the restarted wait shows 23h instead.
  platform.manualClock().advanceSeconds(-3 * 86'400.0);
  frames();
  EXPECT_FALSE(press("DailyClaim"));
  EXPECT_EQ(Global::coins, 2600);
  EXPECT_EQ(textOf("DailyText").substr(0, 3), "23h");
}

TEST_F(DailyRewardTest, ADamagedStoredTimeIsDueAndNeverCrashes) {
  store->setString("LastRewarded", "not a time");
  DailyReward& d = open();
  EXPECT_TRUE(d.canGetReward);
  EXPECT_TRUE(press("DailyClaim"));
  EXPECT_EQ(Global::coins, 2600);
}

}  // namespace
}  // namespace tw::test
