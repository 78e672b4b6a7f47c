/*
 * Follows rewarded videos from loading to payment. A video is awaited, shown under a tag that says
 * what it is for, and then watched to the end or closed early; the reward goes either to the coin
 * balance or to the open revive screen. A revive reward is dropped when that screen is gone or
 * already busy. AdManager's static counters and Global::coins show which path was taken.
 */
#include <gtest/gtest.h>

#include "ServiceWorld.h"
#include "game/damage/HealthBar.h"
#include "game/damage/ReviveUI.h"
#include "game/menus/MainMenuUI.h"
#include "game/services/SponsorCardUI.h"

namespace tw::test {
namespace {

class AdManagerTest : public ServiceWorld {};

TEST_F(AdManagerTest, AWatchedVideoPaysAHundredOnceAndTheNextVideoLoads) {
  waitForVideo();
  AdManager::showRewardVideoAds(AdManager::kWatchAdTag);
  frames();
  EXPECT_NE(SponsorCardUI::live(), nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"SponsorCardUI"}));
  watch();
  // The session starts with 2500 coins, so one reward of 100 gives 2600, in memory and in the
  // store alike.
  EXPECT_EQ(Global::coins, 2600);
  EXPECT_EQ(store->getInt("coins", 0), 2600);
  EXPECT_EQ(SponsorCardUI::live(), nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"MessagePanel"}));
  EXPECT_EQ(textOf("Text"), "You earned 100 coins");
  // Sixty more frames give a repeated payment the chance to show itself.
  frames(60);
  EXPECT_EQ(Global::coins, 2600) << "paid once";

  waitForVideo();
  AdManager::showRewardVideoAds(AdManager::kWatchAdTag);
  frames();
  watch();
  EXPECT_EQ(Global::coins, 2700) << "a second video pays again";
}

TEST_F(AdManagerTest, ClosingEarlyPaysNothing) {
  waitForVideo();
  AdManager::showRewardVideoAds(AdManager::kWatchAdTag);
  frames();
  // Passing false closes the video before its end, so the balance stays at the starting 2500.
  watch(false);
  EXPECT_EQ(Global::coins, 2500);
  EXPECT_EQ(AdManager::coinRewardsPaid, 0);
}

// Runs the same test body once for each way in which a load can end without a video.
class AdFailureTest : public AdManagerTest, public ::testing::WithParamInterface<AdTestMode> {};

TEST_P(AdFailureTest, NoVideoShowsNothingAndTheNextRequestLoadsAgain) {
  services().ads->setTestMode(GetParam());
  AdManager::_instance->RequestRewardBasedVideoAds();
  // Gives the request time to end in its failure, so the check that follows is not just seeing a
  // load still in progress.
  frames(60);
  EXPECT_FALSE(AdManager::isVideoReady());
  AdManager::showRewardVideoAds(AdManager::kWatchAdTag);
  frames();
  EXPECT_EQ(SponsorCardUI::live(), nullptr);
  // Only the mode changes here. The next show call finds no video ready, and must itself start the
  // load that waitForVideo() then sees through.
  services().ads->setTestMode(AdTestMode::Normal);
  AdManager::showRewardVideoAds(AdManager::kWatchAdTag);  // asks for the next one
  waitForVideo();
}

INSTANTIATE_TEST_SUITE_P(Modes, AdFailureTest,
                         ::testing::Values(AdTestMode::FailLoad, AdTestMode::NoFill),
                         [](const auto& info) {
                           return info.param == AdTestMode::FailLoad ? "FailedLoad" : "NoVideo";
                         });

class ReviveByVideoTest : public AdManagerTest {
 protected:
  // The tests of this fixture start with the revive screen open and a video already loaded, so
  // ReviveVideo can be pressed at once.
  void SetUp() override {
    world.build([&] { world.createObject("Boat").addComponent<HealthBar>(); });
    ReviveUI::ShowUI(world);
    frames();
    waitForVideo();
  }
};

TEST_F(ReviveByVideoTest, TheRewardRevivesHalfASecondLaterAndRaisesThePrice) {
  ASSERT_TRUE(press("ReviveVideo"));
  watch();
  ASSERT_NE(ReviveUI::live(), nullptr) << "the revive waits 0.5 s";
  EXPECT_TRUE(ReviveUI::live()->pauseTimer);
  // The first 0.3 s falls short of the 0.5 s delay and the second passes it, so the screen must
  // still be there after one and gone after both.
  seconds(0.3);
  EXPECT_NE(ReviveUI::live(), nullptr);
  seconds(0.3);
  EXPECT_EQ(ReviveUI::live(), nullptr);
  EXPECT_EQ(store->getInt("reviveCoinMultiplayer", 0), 2);
  EXPECT_EQ(Global::coins, 2500) << "a revive video pays no coins";
}

TEST_F(ReviveByVideoTest, ARewardWhileAReviveIsUnderWayIsIgnored) {
  ASSERT_TRUE(press("ReviveVideo"));
  frames();
  // A set pauseTimer is how the screen marks a revive in progress. The reward must then be counted
  // as ignored, or one death would be revived twice.
  ReviveUI::live()->pauseTimer = true;  // a coin revive began while the video played
  watch();
  EXPECT_EQ(AdManager::rewardsIgnored, 1);
  EXPECT_EQ(AdManager::reviveRewardsPaid, 0);
}

TEST_F(ReviveByVideoTest, ARewardWithNoReviveScreenIsIgnored) {
  ASSERT_TRUE(press("ReviveVideo"));
  frames();
  // The screen goes away while the video is still playing. The late reward has nothing to revive
  // and must not turn into coins instead.
  world.destroy(ReviveUI::live()->gameObject());
  watch();
  EXPECT_EQ(AdManager::rewardsIgnored, 1);
  EXPECT_EQ(Global::coins, 2500);
}

}  // namespace
}  // namespace tw::test
