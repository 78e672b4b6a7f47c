/*
 * Plays the loop around a run in the real game, from the menu through levels, wrecks, revives,
 * pauses and retries and home again, checking the JSON state dumped after each script. Entering a
 * level has a fixed order: press a menu button, wait out the fade, wait for the start panel, tap
 * it. A wreck is forced between scripts by emptying the boat's health. Score, run coins and the
 * sailing flag are also read from statics, which belong to the process and not to the Game object,
 * so they hold whatever the last frame or assignment left there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "LoopFlow.h"
#include "engine/input/Input.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/session/Global.h"
#include "game/ship/ShipMovement.h"
#include "game/track/SpawnController.h"

namespace tw::test {
namespace {

using nlohmann::json;

// Enough for a fade: one second to cover, the bar, one second to uncover.
constexpr const char* kFade = "seconds 3";

class LoopTest : public LoopFlow {
 protected:
  // From the menu into a level, past the start panel.
  json sail(const std::string& button = "NovicePlay") {
    // The fade is waited out first, because the start panel comes up only in the two seconds of
    // level time that follow it; the tap then ends the crawl.
    run("press " + button + "\n" + kFade);
    return run("seconds 2\npress InGameStartPanel\nframes 2");
  }
  json wreck() {
    // Setting the health wrecks nothing by itself. The game notices it in the frames run next, so
    // the returned dump already has the revive screen on top.
    HealthBar::health = 0;
    return run("frames 3");
  }
};

TEST_F(LoopTest, TheMenuSailsIntoTheNextLevelWhichCrawlsUntilTheStartPanelIsTapped) {
  json s = run("");
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["screens"], json::array({"MainMenuUI"}));
  // Arrays compare element by element, so a button added, removed or moved in the menu has to be
  // changed here too.
  EXPECT_EQ(s["buttons"],
            json::array({"Buy", "Settings", "Info", "Feedback", "Trivia", "LeaderBoard",
                         "NativeShare", "PetArena", "DailyReward", "PrevShip", "NextShip",
                         "NovicePlay", "NovicePlay (1)", "ExpertPlay", "Bonus"}));

  s = run(std::string("press NovicePlay\n") + kFade);
  EXPECT_EQ(s["scene"], "Main GamePlaySeaWhale - Copy") << "a fresh install starts at level 1";
  EXPECT_EQ(s["prefs"]["levelNo"], 1);
  EXPECT_TRUE(has(s["screens"], "HudUI"));
  EXPECT_EQ(textOf(s, "Title"), "Sea of Whales - Night");
  // Right after the fade the level still runs at full speed; the crawl checked below sets in
  // during the next two seconds.
  EXPECT_EQ(s["timeScale"], 1.0);

  s = run("seconds 2");
  EXPECT_FLOAT_EQ(s["timeScale"].get<float>(), 0.01f);
  EXPECT_TRUE(has(s["buttons"], "InGameStartPanel"));
  s = run("press InGameStartPanel");
  EXPECT_EQ(s["timeScale"], 1.0);
  EXPECT_FALSE(has(s["buttons"], "InGameStartPanel"));
  EXPECT_TRUE(ShipMovement::isPlay);
}

// The loop a newcomer lives in: play, wreck, revive with coins, wreck again, let go, see the
// result, retry into the next level, wreck, and go home.
TEST_F(LoopTest, WreckReviveWithCoinsWreckAgainGameOverRetryAndHome) {
  sail();
  json s = wreck();
  EXPECT_EQ(s["screens"].back(), "ReviveUI");
  EXPECT_FALSE(ShipMovement::isPlay);
  EXPECT_EQ(textOf(s, "ReviveCoinPrice"), "100");

  s = run("press ReviveCoins\nseconds 1");
  EXPECT_FALSE(has(s["screens"], "ReviveUI"));
  EXPECT_TRUE(ShipMovement::isPlay) << "revived";
  // A fresh install starts with 2500 coins and the first revive costs 100. The stored multiplier
  // then goes from 1 to 2, which makes the next price 200.
  EXPECT_EQ(s["coins"], 2400);
  EXPECT_EQ(s["prefs"]["coins"], 2400);
  EXPECT_EQ(s["prefs"]["reviveCoinMultiplayer"], 2);

  run("seconds 5");  // sail on a while: score and coins of the run's own
  s = wreck();
  EXPECT_EQ(textOf(s, "ReviveCoinPrice"), "200");
  // Taken at the wreck, before letting go, as the figures the result screen must show. The run's
  // coins come on top of what the revive left: with 30 collected, the total is 2430.
  const int score = HudUI::score, coins = HudUI::coins, total = 2400 + HudUI::coins;
  ASSERT_GT(score, 0);
  s = run("press LetGo\nseconds 3");
  EXPECT_EQ(s["screens"].back(), "GameOverUI");
  EXPECT_FALSE(has(s["screens"], "HudUI"));
  EXPECT_EQ(textOf(s, "Score"), std::to_string(score));
  EXPECT_EQ(textOf(s, "Coins"), std::to_string(coins));
  EXPECT_EQ(textOf(s, "TotalCoins"), std::to_string(total));
  EXPECT_EQ(s["prefs"]["coins"], total) << "credited before any button";
  EXPECT_EQ(s["prefs"]["BestScoreNovice"], score);
  EXPECT_EQ(s["prefs"]["showad"], 1);
  EXPECT_EQ(s["buttons"], json::array({"Retry", "Home", "Buy", "LeaderBoard", "NativeShare"}));

  s = run(std::string("press Retry\n") + kFade);
  EXPECT_EQ(s["scene"], "Main GamePlayRiverCrocodile");
  EXPECT_EQ(s["prefs"]["levelNo"], 2);
  EXPECT_EQ(s["coins"], total) << "the coins were credited once";

  run("seconds 2\npress InGameStartPanel");
  wreck();
  s = run("press LetGo\nseconds 3");
  // The flag was 1 after the first game over and is 0 after the second, so it changes from one
  // game over to the next.
  EXPECT_EQ(s["prefs"]["showad"], 0);
  s = run(std::string("press Home\n") + kFade);
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["screens"], json::array({"MainMenuUI"}));
  EXPECT_EQ(s["prefs"]["reviveCoinMultiplayer"], 1) << "the menu puts the price back";
}

// First aid keeps away from a whole boat, also in the first stretch after a wreck, which the
// next level lays as it starts.
TEST_F(LoopTest, TheFirstStretchAfterAWreckAndRetryHoldsNoFirstAid) {
  // The wreck sets the static health to 0, and that static outlives the level. The next level must
  // not take it for the state of its own boat when it lays the first stretch.
  sail();
  wreck();
  run("press LetGo\nseconds 3\npress Retry");
  World& world = game->world();
  const std::string wrecked = world.activeScene();
  // One frame at a time, so the loop stops as soon as the active scene changes. A longer step
  // would let the new level lay its first stretch before its units are swapped. The limit of 300
  // frames is five seconds at 60 frames a second.
  for (int i = 0; i < 300 && world.activeScene() == wrecked; ++i) run("frames 1");
  ASSERT_NE(world.activeScene(), wrecked);
  // The new level is loaded and has not run a frame: let it lay nothing but rows of first aid.
  for (SpawnController* s : world.findObjectsOfType<SpawnController>(true)) {
    // Drops empty references and objects without a Unit as well, so what stays is first aid alone.
    std::erase_if(s->units, [](const Ref<GameObject>& t) {
      const Unit* u = t ? t->getComponent<Unit>() : nullptr;
      return !u || u->name != "MedicalKit";
    });
    // With no units left nothing could be laid, and the check for first aid at the end would pass
    // without testing anything.
    ASSERT_FALSE(s->units.empty());
    // All the weight goes to the third entry, so the draw is not left to chance.
    s->laneCountProbabilies = {0, 0, 1};
  }
  const json s = run("frames 1");
  ASSERT_TRUE(ShipMovement::isPlay);
  EXPECT_FALSE(s["tags"].contains("Health")) << "first aid laid for a boat at full health";
}

TEST_F(LoopTest, TooFewCoinsForARevivePopsUpTheNoticeAndTheScreenStays) {
  sail();
  // Half the first revive's price of 100.
  Global::coins = 50;
  wreck();
  json s = run("press ReviveCoins\nframes 2");
  EXPECT_EQ(s["screens"].back(), "PopUpUI");
  EXPECT_EQ(textOf(s, "Message"), "Not enough coins");
  EXPECT_EQ(s["coins"], 50);
  s = run("press OK\nframes 2");
  EXPECT_EQ(s["screens"].back(), "ReviveUI");
  EXPECT_FALSE(ShipMovement::isPlay);
}

TEST_F(LoopTest, PauseThenHomeCreditsTheRunsCoins) {
  sail();
  // Set on the pickup component, not on the HUD; the frame run next carries it over to
  // HudUI::coins.
  game->world().findObjectOfType<PowerupandCoins>()->coin = 37;  // a good haul so far
  json s = run("frames 1\nkey back\nkey back");
  EXPECT_EQ(s["timeScale"], 0.0) << "a second press pauses again rather than resuming";
  EXPECT_EQ(s["screens"].back(), "PauseUI");
  s = run("press Continue");
  EXPECT_EQ(s["timeScale"], 1.0);
  s = run("press Pause");
  ASSERT_GE(HudUI::coins, 37);
  // Worked out while the pause screen is up, from the 2500 coins of a fresh install: a haul of 37
  // makes 2537.
  const int total = 2500 + HudUI::coins;
  s = run("press Home\nframes 2");
  // The total above leaves these 3 out, so a credit made at the end of the fade instead of at the
  // press would come out 3 too high.
  HudUI::coins += 3;  // a magnet pulls coins in under the cover: they were never shown
  s = run(kFade);
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["coins"], total);
  EXPECT_EQ(s["prefs"]["coins"], total);
}

TEST_F(LoopTest, LosingFocusPausesALiveRunOnly) {
  InputEvent lost;
  lost.type = InputEvent::Type::FocusLost;
  // The event only waits in the input queue until the next script steps a frame, which is why each
  // push is followed by a run.
  game->input().push(lost);
  json s = run("frames 1");
  EXPECT_EQ(s["timeScale"], 1.0) << "the menu has nothing to pause";
  sail();
  game->input().push(lost);
  s = run("frames 1");
  EXPECT_EQ(s["timeScale"], 0.0);
  EXPECT_EQ(s["screens"].back(), "PauseUI");
  run("press Continue");
  s = wreck();
  ASSERT_EQ(s["screens"].back(), "ReviveUI");
  game->input().push(lost);
  s = run("frames 1");
  EXPECT_EQ(s["screens"].back(), "ReviveUI") << "a screen on top waits as it is";
}

// The boat may not sail at full speed under "Tap to start": a pause in the start panel's crawl
// gives the crawl back, whichever way it came.
TEST_F(LoopTest, ContinueFromAPauseInTheStartPanelCrawlsOnUntilTheTap) {
  // Spelled out instead of calling sail(), which would tap the panel away.
  run(std::string("press NovicePlay\n") + kFade + "\nseconds 2");
  InputEvent lost;
  lost.type = InputEvent::Type::FocusLost;
  // The two ways differ in timing: the back key's script runs at once, while the lost focus is
  // only queued. The single frame run after either one brings both to the same point.
  const std::pair<const char*, std::function<void()>> pauses[] = {
      {"back key", [&] { run("key back"); }},
      {"focus lost", [&] { game->input().push(lost); }},
  };
  for (const auto& [way, pause] : pauses) {
    SCOPED_TRACE(way);
    pause();
    json s = run("frames 1");
    ASSERT_EQ(s["screens"].back(), "PauseUI");
    EXPECT_EQ(s["timeScale"], 0.0);
    s = run("press Continue\nframes 1");
    EXPECT_FLOAT_EQ(s["timeScale"].get<float>(), 0.01f);
    EXPECT_EQ(textOf(s, "TapToStart"), "Tap to start");
  }
  const json s = run("press InGameStartPanel\nkey back\npress Continue");
  EXPECT_EQ(s["timeScale"], 1.0) << "once tapped, a pause gives back full speed";
}

TEST_F(LoopTest, TheBackKeyReachesTheScreenOnTopAndOutsideARunOffersToQuit) {
  sail();
  wreck();
  json s = run("key back\nseconds 3");
  EXPECT_EQ(s["screens"].back(), "GameOverUI") << "on the revive screen it lets the boat go";
  s = run("key back\nframes 1");
  EXPECT_EQ(s["screens"].back(), "PopUpUI");
  EXPECT_EQ(textOf(s, "Message"), "Are you sure, you want to exit from the game?");
  s = run("press No\nframes 1");
  EXPECT_EQ(s["screens"].back(), "GameOverUI");
  // Uses failure() because run() would add a dump after the quit; an empty string means that the
  // script went through.
  EXPECT_EQ(failure("key back\npress Yes\nframes 5\n"), "");
  EXPECT_TRUE(game->world().quitRequested());
}

TEST_F(LoopTest, TheOpenRunIsReplayedByRetryAndExpertKeepsItsOwnBest) {
  sail("NovicePlay (1)");
  wreck();
  json s = run("press LetGo\nseconds 3\npress Retry\n" + std::string(kFade));
  EXPECT_EQ(s["scene"], "Main GamePlay");
  // Tests that the key is absent, not that it is 0: nothing has written a level number since the
  // fresh install.
  EXPECT_FALSE(s["prefs"].contains("levelNo")) << "the open run leaves the cycle alone";

  run("seconds 2\npress InGameStartPanel\nframes 2\npress Pause\npress Home\n" +
      std::string(kFade));
  // Read after the open run has ended and before the expert run starts, so a change found at the
  // end can only come from the expert run. The default of 0 covers a best score that was never
  // stored.
  const json noviceBest = s["prefs"].value("BestScoreNovice", json(0));
  sail("ExpertPlay");
  run("seconds 3");
  wreck();
  const int score = HudUI::score;
  s = run("press LetGo\nseconds 3");
  EXPECT_EQ(s["gameMode"], "Expert");
  EXPECT_EQ(s["prefs"]["BestScoreExpert"], score);
  EXPECT_EQ(s["prefs"].value("BestScoreNovice", json(0)), noviceBest);
}

}  // namespace
}  // namespace tw::test
