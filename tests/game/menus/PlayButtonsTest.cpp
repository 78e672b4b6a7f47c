#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "game/menus/Fader.h"
#include "game/menus/MainMenuUI.h"
#include "game/session/LevelCatalogue.h"

namespace tw::test {
namespace {

class PlayButtonsTest : public ScreenWorld {
 protected:
  PlayButtonsTest() {
    // A button's target has to be in the catalogue to load, so every level's scene is registered
    // along with the two that are named separately.
    for (const Level& l : LevelCatalogue::levels()) addScene(l.scene);
    for (auto s : {scenes::mainGamePlay, scenes::bonus}) addScene(s);
    store->setInt("introShown", 1);  // the story has been told: the buttons go straight on
    openMenu();
  }
  // Waits until the fader of the previous scene change has gone, so it cannot carry over into the
  // new menu. A frame then lets the menu start.
  void openMenu() {
    while (Fader::instance) frames();
    world.loadSceneNow("Menu");
    world.instantiate(MainMenuUI::kTemplate, &world.find("Canvas")->transform());
    frames();
  }
  void addScene(std::string_view name) {
    catalog.addScene(std::string(name), [](World& w) { content::addSceneCanvas(w); });
  }
  std::string pressAndLoad(const std::string& button) {
    EXPECT_TRUE(press(button));
    // Waits at most 600 frames, or 10 s. If nothing loads, the result is "Menu", which matches no
    // expected scene.
    for (int i = 0; i < 600 && world.activeScene() == "Menu"; ++i) frames();
    return world.activeScene();
  }
};

TEST_F(PlayButtonsTest, OpeningTheMenuPutsTheRevivePriceBackAndShowsTheBalance) {
  EXPECT_EQ(store->getInt("reviveCoinMultiplayer", 0), 1);
  EXPECT_EQ(textOf("TotalCoins"), "2500");
  EXPECT_EQ(textOf("Detail"), "Sea of Whales - Night") << "where the Novice button sails";
}

TEST_F(PlayButtonsTest, NovicePlayStepsTheLevelCycle) {
  const struct {
    int stored;  // -1: absent
    const char* scene;
    int after;
  } cases[] = {
      {-1, "Main GamePlaySeaWhale - Copy", 1},
      {3, "Main GamePlaySeaTornado - Copy", 4},
      {16, "Main GamePlayCave", 0},
      {40, "Main GamePlayRiverCrocodile", 41},
  };
  for (const auto& c : cases) {
    // A row with -1 writes nothing and so relies on the key being absent. It has to stay first,
    // because every press stores a level number.
    if (c.stored >= 0) store->setInt("levelNo", c.stored);
    store->setInt("tut", 1);
    store->setInt("all", 1);
    Global::gameMode = Global::GameModes::Expert;
    EXPECT_EQ(pressAndLoad("NovicePlay"), c.scene) << c.stored;
    // The number stored is the next level to sail: absent counts as 0 and gives 1, and 16 wraps
    // round to 0. A value outside the cycle, such as 40, is still raised by one.
    EXPECT_EQ(store->getInt("levelNo", -1), c.after);
    EXPECT_EQ(store->getInt("tut", -1), 0);
    EXPECT_EQ(store->getInt("all", -1), 0);
    EXPECT_EQ(Global::gameMode, Global::GameModes::Novice);
    EXPECT_EQ(MainMenuUI::live(), nullptr) << "the menu goes with the scene change";
    openMenu();
  }
}

TEST_F(PlayButtonsTest, TheOtherPlayButtonsChooseModeKeysAndScene) {
  const struct {
    const char* button;
    Global::GameModes mode;
    const char* scene;
    int all, levelNo, tut;
  } cases[] = {
      {"NovicePlay (1)", Global::GameModes::Novice, "Main GamePlay", 1, 7, 1},
      {"ExpertPlay", Global::GameModes::Expert, "Main GamePlay", 5, 7, 1},
      {"Bonus", Global::GameModes::Novice, "Main GamePlaySeaTornado BIRD", 0, 3, 0},
  };
  for (const auto& c : cases) {
    // The starting values 5, 7 and 1 show which keys a button leaves alone. ExpertPlay keeps all
    // three, "NovicePlay (1)" changes only "all", and Bonus rewrites every one of them.
    store->setInt("all", 5);
    store->setInt("levelNo", 7);
    store->setInt("tut", 1);
    // Starts from the opposite mode, so a button that sets no mode would fail.
    Global::gameMode =
        c.mode == Global::GameModes::Novice ? Global::GameModes::Expert : Global::GameModes::Novice;
    EXPECT_EQ(pressAndLoad(c.button), c.scene) << c.button;
    EXPECT_EQ(Global::gameMode, c.mode) << c.button;
    EXPECT_EQ(store->getInt("all", -1), c.all) << c.button;
    EXPECT_EQ(store->getInt("levelNo", -1), c.levelNo) << c.button;
    EXPECT_EQ(store->getInt("tut", -1), c.tut) << c.button;
    openMenu();
  }
}

}  // namespace
}  // namespace tw::test
