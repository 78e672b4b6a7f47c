/*
 * Opens the end-of-run screen with a given score, coins and distance, then checks its texts, what
 * it writes to the store and which scene its buttons lead to. gameOver fills the screen and runs
 * it, and pressAndLoad presses a button and steps the world until another scene is active. The
 * live screen, the coin total and the game mode are shared static state, so a test that opens
 * several screens clears the last one before the next.
 */
#include <gtest/gtest.h>

#include "game/damage/GameOverUI.h"
#include "game/menus/Fader.h"
#include "game/menus/ScreenWorld.h"

namespace tw::test {
namespace {

class GameOverUITest : public ScreenWorld {
 protected:
  // Registers the run scenes that Retry can lead to, each with just a canvas, so a load can finish
  // without real level content.
  GameOverUITest() {
    for (const char* scene : {"Main GamePlay", "Main GamePlayRiverLightning", "Main GamePlayCave",
                              "Main GamePlaySeaTornado - Copy"})
      catalog.addScene(scene, [](World& w) { content::addSceneCanvas(w); });
  }
  void gameOver(int score, int coins, int distance) {
    // The data is set before any frame runs, so the screen never has a frame without its numbers.
    GameOverUI::ShowUI(world)->SetData(score, coins, distance);
    frames();
  }
  // Presses a button and lets the fade run until its scene has loaded.
  std::string pressAndLoad(const std::string& button) {
    const std::string before = world.activeScene();
    EXPECT_TRUE(press(button));
    // A load shows up as a changed scene name. The limit of 600 frames makes a button that loads
    // nothing return the old name and fail the caller's comparison instead of hanging.
    for (int i = 0; i < 600 && world.activeScene() == before; ++i) frames();
    return world.activeScene();
  }
};

// A lower score shows the stored best: Expert 400 against 900 shows 900. One point more replaces
// it, a tie at 500 changes nothing, and the other mode's record keeps its value, such as the
// Novice 10.
TEST_F(GameOverUITest, KeepsTheBestScoreOfTheModeOnly) {
  const struct {
    Global::GameModes mode;
    int novice, expert, score;
    int shown, noviceAfter, expertAfter;
  } cases[] = {
      {Global::GameModes::Novice, 0, 0, 1234, 1234, 1234, 0},
      {Global::GameModes::Expert, 0, 900, 400, 900, 0, 900},
      {Global::GameModes::Expert, 10, 900, 901, 901, 10, 901},
      {Global::GameModes::Novice, 500, 0, 500, 500, 500, 0},
  };
  for (const auto& c : cases) {
    store->setInt("BestScoreNovice", c.novice);
    store->setInt("BestScoreExpert", c.expert);
    Global::gameMode = c.mode;
    gameOver(c.score, 0, 0);
    EXPECT_EQ(textOf("BestScore"), std::to_string(c.shown)) << c.score;
    EXPECT_EQ(textOf("Score"), std::to_string(c.score));
    EXPECT_EQ(store->getInt("BestScoreNovice", -1), c.noviceAfter) << c.score;
    EXPECT_EQ(store->getInt("BestScoreExpert", -1), c.expertAfter) << c.score;
    world.destroy(GameOverUI::live()->gameObject());
    frames();
  }
}

TEST_F(GameOverUITest, CreditsTheRunsCoinsOnceAndStoresThemBeforeAnyButton) {
  gameOver(10, 37, 420);
  // The fixture starts with 2500 coins, so a run of 37 gives 2537 in memory and in the store
  // alike.
  EXPECT_EQ(Global::coins, 2537);
  EXPECT_EQ(store->getInt("coins", 0), 2537);
  EXPECT_EQ(textOf("Coins"), "37");
  EXPECT_EQ(textOf("Distance"), "420");
  EXPECT_EQ(textOf("TotalCoins"), "2537");
  // A credit repeated on later frames would show up here as a larger total.
  frames(120);
  EXPECT_EQ(Global::coins, 2537);
  EXPECT_EQ(buttons(),
            (std::vector<std::string>{"Retry", "Home", "Buy", "LeaderBoard", "NativeShare"}));
}

TEST_F(GameOverUITest, ShowAdAlternatesFromAFreshInstallAFifthOfASecondIn) {
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    const int before = store->getInt("showad", 0);
    gameOver(0, 0, 0);
    // Reads the flag on both sides of 0.2 s: after 0.15 s it must be unchanged, and 0.1 s later it
    // has flipped. A missing key counts as 0, so the first screen stores 1.
    seconds(0.15);
    EXPECT_EQ(store->getInt("showad", 0), before) << "not yet";
    seconds(0.1);
    seen.push_back(store->getInt("showad", -1));
    world.destroy(GameOverUI::live()->gameObject());
    frames();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

// With "all" at 0 the level goes up by one, 3 to 4 and 40 to 41, but 16 wraps to 0. With "all" at
// 1 the level stays at 7.
TEST_F(GameOverUITest, RetryStepsTheLevelOrReplaysTheOpenRun) {
  const struct {
    int all, levelNo;
    const char* scene;
    int levelAfter;
  } cases[] = {
      {0, 3, "Main GamePlaySeaTornado - Copy", 4},
      {0, 16, "Main GamePlayCave", 0},
      {0, 40, "Main GamePlayRiverLightning", 41},
      {1, 7, "Main GamePlay", 7},
  };
  // Neighbouring cases end in different scenes, which pressAndLoad needs in order to notice the
  // load.
  for (const auto& c : cases) {
    store->setInt("all", c.all);
    store->setInt("levelNo", c.levelNo);
    gameOver(0, 0, 0);
    EXPECT_EQ(pressAndLoad("Retry"), c.scene) << c.levelNo;
    EXPECT_EQ(store->getInt("levelNo", -1), c.levelAfter) << c.levelNo;
    EXPECT_EQ(GameOverUI::live(), nullptr);
    while (Fader::instance) frames();
  }
}

TEST_F(GameOverUITest, HomeGoesBackToTheMenu) {
  world.loadSceneNow("Main GamePlay");
  gameOver(0, 5, 0);
  EXPECT_EQ(pressAndLoad("Home"), "Menu");
  EXPECT_EQ(GameOverUI::live(), nullptr);
  EXPECT_EQ(Global::coins, 2505);
}

// A share sends the player home a second later; a Retry pressed within that second is the one
// way out, and no second fade follows it into another scene.
TEST_F(GameOverUITest, AShareThenARetryLeaveOnceForTheRetrysScene) {
  world.loadSceneNow("Main GamePlayCave");
  // Makes Retry lead to "Main GamePlay", so it can be told apart from the share's own trip to the
  // menu.
  store->setInt("all", 1);
  gameOver(0, 0, 0);
  ASSERT_TRUE(press("NativeShare"));
  ASSERT_TRUE(press("Retry"));
  std::vector<std::string> visited;
  // Runs long past the share's one-second delay and notes a scene only when it changes, so a late
  // trip home would add a third entry.
  for (int i = 0; i < 600; ++i) {
    frames();
    if (visited.empty() || visited.back() != world.activeScene())
      visited.push_back(world.activeScene());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Main GamePlayCave", "Main GamePlay"}));
  EXPECT_EQ(Fader::instance, nullptr) << "the fade has ended";
}

}  // namespace
}  // namespace tw::test
