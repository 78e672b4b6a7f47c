/*
 * Covers sign-in, score reports and the leaderboard screen, the score file behind the local games
 * service, and sharing. Opening the leaderboard depends on sign-in: when signed in it reports both
 * bests and shows the screen, otherwise the press is spent on signing in. GamesStats counts the
 * reports, which lets a test tell an attempt from a success. The file test works on
 * LocalGamesService alone, in a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServiceWorld.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/PlatformServices.h"
#include "game/damage/GameOverUI.h"
#include "game/services/IntentShareScript.h"
#include "game/services/LeaderboardUI.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

class GamesServiceTest : public ServiceWorld {
 protected:
  // A launch whose sign-in at the session's creation was refused.
  void refusedAtStart() {
    // The fixture's own service is already signed in, so a new one takes its place. It must be
    // told to refuse before Init() runs, because Init() is what tries to sign in.
    services().games = std::make_unique<LocalGamesService>();
    services().games->setTestMode(GamesTestMode::RefuseSignIn);
    world.build([&] { global->Init(); });
    frames(2);
    ASSERT_FALSE(services().games->isAuthenticated());
  }
};

TEST_F(GamesServiceTest, TheLeaderboardOpensWithBothBestsOnceSignedIn) {
  EXPECT_TRUE(services().games->isAuthenticated()) << "signed in at the session's creation";
  store->setInt("BestScoreNovice", 1234);
  store->setInt("BestScoreExpert", 77);
  Global::ShowLeaderBoard();
  frames(2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"LeaderboardUI"}));
  // One report for each of the two difficulties.
  EXPECT_EQ(GamesStats::get().scoresReported, 2);
  EXPECT_EQ(textOf("NoviceBest"), "1234");
  EXPECT_EQ(textOf("ExpertBest"), "77");
  ASSERT_TRUE(press("LeaderboardBack"));
  EXPECT_TRUE(shown().empty());
}

TEST_F(GamesServiceTest, WithoutSignInTheFirstPressSignsInAndShowsNothing) {
  refusedAtStart();
  // From here a sign-in can succeed. The first press uses that chance and reports nothing; only
  // the second opens the screen.
  services().games->setTestMode(GamesTestMode::Normal);
  Global::ShowLeaderBoard();
  frames(2);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(services().games->isAuthenticated());
  EXPECT_EQ(GamesStats::get().scoresReported, 0);
  Global::ShowLeaderBoard();
  frames(2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"LeaderboardUI"}));
}

TEST_F(GamesServiceTest, ARefusedSignInReportsNothing) {
  refusedAtStart();
  Global::ShowLeaderBoard();
  frames(2);
  EXPECT_FALSE(services().games->isAuthenticated());
  Global::ReportScore();
  frames(2);
  // Adding the failures in shows that no report was even attempted, not merely that none got
  // through.
  EXPECT_EQ(GamesStats::get().scoresReported + GamesStats::get().reportsFailed, 0);
  EXPECT_TRUE(shown().empty());
}

TEST(LocalGamesServiceFile, KeepsTheBestPerBoardAcrossLaunchesAndSurvivesADamagedFile) {
  TempDir dir;
  // Each request is followed by a pump, so the sign-in is settled before the score is sent, and
  // the score before the best is read.
  auto report = [&](LocalGamesService& g, int score) {
    g.authenticate({});
    g.pump(0);
    g.reportScore("b", "Novice", score, {});
    g.pump(0);
  };
  {
    // The inner scope ends this service before the next one opens the same directory, as between
    // two launches.
    LocalGamesService g;
    g.useDataDir(dir.path());
    report(g, 500);
    // A lower score must not replace the 500. A board without a score reads as -1.
    report(g, 300);
    EXPECT_EQ(g.bestScore("b", "Novice"), 500);
    EXPECT_EQ(g.bestScore("b", "Expert"), -1);
  }
  {
    LocalGamesService g;
    g.useDataDir(dir.path());
    EXPECT_EQ(g.bestScore("b", "Novice"), 500) << "kept in scores.db";
  }
  {
    // The temporary stream is closed at the end of this statement, so the damaged contents are on
    // disk before the service opens the file.
    std::ofstream(dir.path() / LocalGamesService::kFileName, std::ios::trunc) << "not sqlite";
    LocalGamesService g;
    g.useDataDir(dir.path());
    EXPECT_EQ(g.bestScore("b", "Novice"), -1) << "a damaged file starts afresh";
    // Starting afresh is not enough; the replaced file must also take new scores.
    report(g, 10);
    EXPECT_EQ(g.bestScore("b", "Novice"), 10);
  }
}

class ShareTest : public ServiceWorld {};

TEST_F(ShareTest, TheTextNamesTheGameAndTheStoreLinkAndGoesToTheClipboard) {
  EXPECT_TRUE(IntentShareScript::Share());
  frames();
  EXPECT_EQ(platform.clipboardText(), IntentShareScript::shareText());
  EXPECT_NE(platform.clipboardText().find("Tidewright"), std::string::npos);
  EXPECT_NE(platform.clipboardText().find(settings::storeLink), std::string::npos);
  EXPECT_EQ(shown(), (std::vector<std::string>{"ShareToastUI"}));
  EXPECT_EQ(textOf("Copied"), "Copied");
}

TEST_F(ShareTest, TheGameOverShareCreditsItsCoinsOncePerScreen) {
  GameOverUI* over = GameOverUI::ShowUI(world);
  over->SetData(10, 0, 5);
  frames();
  ASSERT_TRUE(press("NativeShare"));
  // The second press must still share, which the count of two below proves, but it must not pay
  // again: 2500 plus one credit of 25 is 2525.
  ASSERT_TRUE(press("NativeShare"));
  EXPECT_EQ(Global::coins, 2525);
  EXPECT_EQ(store->getInt("coins", 0), 2525);
  EXPECT_EQ(services().share->shared().size(), 2u) << "shared twice, paid once";
}

}  // namespace
}  // namespace tw::test
