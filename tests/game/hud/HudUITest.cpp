/*
 * Runs the in-game interface in a scene of its own and checks it from outside, through visible
 * texts, button presses, stored keys and the time scale. Counters and health live in static fields
 * of HudUI, so a test sets a field, runs a frame and then reads the control or the store. The
 * remaining tests cover pausing, fades, the start panel's slow motion and the level title.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/HudUI.h"
#include "game/hud/PauseUI.h"
#include "game/menus/Fader.h"
#include "game/menus/ScreenWorld.h"
#include "game/ship/ShipMovement.h"

namespace tw::test {
namespace {

// A run scene with its interface: title, start panel, HUD and pause panel, on a canvas of its
// own as the run scenes have it.
class HudUITest : public ScreenWorld {
 protected:
  HudUITest() {
    // Both scenes get the same interface and differ only in name, so a difference in what they
    // show comes from the name.
    for (const char* scene : {"Run", "Main GamePlaySeaTornado BIRD"})
      catalog.addScene(scene, [](World& w) { content::addRunInterface(w); });
  }
  // Loads the scene afresh and runs one frame before handing out the interface. Loading replaces
  // the scene, so a reference from an earlier call should not be used after a later one.
  HudUI& run(const char* scene = "Run") {
    world.loadSceneNow(scene);
    frames();
    return *HudUI::instance;
  }
  static std::string shownText(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
};

TEST_F(HudUITest, AFreshInstallStartsWithTheStockCountersAndStoresThemInTheFirstFrame) {
  HudUI& hud = run();
  EXPECT_EQ(shownText(hud.weaponCountText), "15");
  EXPECT_EQ(shownText(hud.powerCountText), "1");
  EXPECT_EQ(shownText(hud.spPowerCountText), "2");
  EXPECT_EQ(shownText(hud.torchCountText), "5");
  // The fallback of -1 tells a stored value from a missing key: 15 here can only have been written
  // by the first frame.
  EXPECT_EQ(store->getInt("weapons", -1), 15);
  EXPECT_EQ(store->getInt("store_3_1", -1), 1);
  EXPECT_EQ(store->getInt("store_3_0", -1), 2);
  EXPECT_EQ(store->getInt("store_3_2", -1), 5);
  EXPECT_EQ(HudUI::currentDamage, 10) << "arrows at level 0";
  EXPECT_TRUE(hud.powerBg->activeSelf()) << "uses bought must be usable in a live run";
  EXPECT_TRUE(hud.spPowerBg->activeSelf());
}

TEST_F(HudUITest, PowerGroupsShowOnlyInALiveRunWithUsesLeftAndNeverInTheDoveScene) {
  HudUI& hud = run();
  // Only one counter is emptied, which shows that each group follows its own uses.
  HudUI::powerCount = 0;
  frames();
  EXPECT_FALSE(hud.powerBg->activeSelf()) << "no use left";
  EXPECT_TRUE(hud.spPowerBg->activeSelf());
  ShipMovement::isPlay = false;
  frames();
  EXPECT_FALSE(hud.spPowerBg->activeSelf()) << "a wrecked run";
  // Set back before the dove scene loads, otherwise the groups would be hidden there for the wreck
  // and the check would prove nothing.
  ShipMovement::isPlay = true;
  HudUI& dove = run("Main GamePlaySeaTornado BIRD");
  EXPECT_FALSE(dove.powerBg->activeSelf());
  EXPECT_FALSE(dove.spPowerBg->activeSelf());
}

TEST_F(HudUITest, LabelsForDistanceHealthAndUses) {
  // Exactly 1000 is still shown in metres. Kilometres start at 1001, with trailing zeros dropped:
  // 1500 gives "1.5km", not "1.500km".
  const struct {
    int metres;
    const char* shown;
  } distances[] = {{0, "0m"}, {999, "999m"}, {1000, "1000m"}, {1001, "1.001km"}, {1500, "1.5km"}};
  for (const auto& d : distances) EXPECT_EQ(HudUI::distanceLabel(d.metres), d.shown);
  // 0.125 is 12.5 percent and goes down to 12, while 0.135 is 13.5 percent and goes up to 14.
  EXPECT_EQ(HudUI::healthLabel(0.125f), "12%") << "halves go to the even neighbour";
  EXPECT_EQ(HudUI::healthLabel(0.135f), "14%");
  EXPECT_EQ(HudUI::healthLabel(1), "100%");
  EXPECT_EQ(HudUI::usesLabel(99), "99");
  EXPECT_EQ(HudUI::usesLabel(120), "\u221e");
}

TEST_F(HudUITest, ControlsFollowTheSharedFieldsAndNegativeHealthShowsAsNone) {
  HudUI& hud = run();
  HudUI::score = 1234;
  HudUI::coins = 37;
  HudUI::distance = 1500;
  HudUI::health = 0.5f;
  frames();
  EXPECT_EQ(textOf("Score"), "1234");
  EXPECT_EQ(textOf("Coins"), "37");
  EXPECT_EQ(textOf("Distance"), "1.5km");
  EXPECT_EQ(textOf("HealthText"), "50%");
  EXPECT_FLOAT_EQ(hud.healthSlider->value(), 0.5f);
  HudUI::health = -0.07f;
  frames();
  // The shared field itself is brought back to 0, not just the label, so other readers never keep
  // a negative health after the frame.
  EXPECT_EQ(HudUI::health, 0);
  EXPECT_EQ(textOf("HealthText"), "0%");
}

TEST_F(HudUITest, ManyUsesShowAsInfinityAndEveryChangeIsStored) {
  HudUI& hud = run();
  HudUI::powerCount = 120;
  frames();
  EXPECT_EQ(shownText(hud.powerCountText), "\u221e");
  // The label stays the same from 120 to 119, so only the store shows that the use was counted.
  HudUI::powerCount = 119;
  frames();
  EXPECT_EQ(shownText(hud.powerCountText), "\u221e");
  EXPECT_EQ(store->getInt("store_3_1", -1), 119);
}

TEST_F(HudUITest, TheTorchButtonUsesATorchOnlyWhileOneIsLeft) {
  // Stored before the scene loads, since that is when the interface takes its counters from the
  // store.
  store->setInt("store_3_2", 1);
  HudUI& hud = run();
  EXPECT_FALSE(hud.torchBg->activeSelf()) << "offered at night only";
  hud.torchBg->setActive(true);  // as the day-night cycle shows it at night
  frames();
  EXPECT_TRUE(press("Torch"));
  EXPECT_EQ(HudUI::torchCount, 0);
  // Using a torch hides its button, so the test has to show it again before the second press.
  EXPECT_FALSE(hud.torchBg->activeSelf());
  hud.torchBg->setActive(true);
  frames();
  EXPECT_TRUE(press("Torch"));
  EXPECT_EQ(HudUI::torchCount, 0) << "none left: only the click";
  EXPECT_EQ(store->getInt("store_3_2", -1), 0);
}

TEST_F(HudUITest, PauseStopsTheRunUntilContinueAndTheBackKeyPausesWithoutToggling) {
  run();
  EXPECT_TRUE(press("Pause"));
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"HudUI", "PauseUI"}));
  // The HUD's own buttons are absent from the list: while the panel is open, a tap cannot reach
  // them.
  EXPECT_EQ(buttons(), (std::vector<std::string>{"Continue", "Home", "LeaderBoard", "Buy"}));
  EXPECT_TRUE(press("Continue"));
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(shown(), std::vector<std::string>{"HudUI"});
  pressBack();
  // If the key toggled, this second press would start the run again. The scale must still be 0.
  pressBack();
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"HudUI", "PauseUI"}));
}

TEST_F(HudUITest, WhileAFadeStillCoversTheRunTheBackKeyNeitherPausesNorCrawls) {
  run();
  Fader::FadeOut(world, {});
  // An accepted key would set the scale to 0 and open the panel, so both are checked.
  pressBack();
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(PauseUI::live(), nullptr);
  seconds(0.9);
  Fader::FadeOut(world, {});  // an uncover that outlasts the start panel's two seconds
  seconds(0.5);
  EXPECT_EQ(world.time().timeScale, 1) << "no crawl under the fade";
  seconds(1);
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.01f) << "the crawl once the run is uncovered";
}

TEST_F(HudUITest, ARunLoadedUnderTheFaderKeepsItsInterfaceWhenTheFaderGoes) {
  // The load happens inside the fader's callback, while the screen is covered. The wait that
  // follows gives up after 10 s of world time; a fader still there would then appear in the list
  // of shown screens and fail the test.
  Fader::FadeIn(world, [&] { world.loadScene("Run"); });
  while (Fader::instance && world.time().time < 10) frames();
  ASSERT_NE(HudUI::instance.get(), nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"HudUI"});
}

TEST_F(HudUITest, WithoutAPanelInTheScenePauseBringsItsOwnAndRemovesItOnContinue) {
  // No run scene is loaded here, so there is no panel to reuse and the pause has to create its own
  // copy.
  PauseUI::PauseRun(world, nullptr);
  frames();
  ASSERT_NE(PauseUI::live(), nullptr);
  EXPECT_EQ(PauseUI::live()->gameObject().name(), "Pause(Clone)");
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_TRUE(press("Continue"));
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(world.findObjectOfType<PauseUI>(true), nullptr) << "the copy is destroyed, not hidden";
}

TEST_F(HudUITest, TheDoveSceneHidesItsElements) {
  HudUI& hud = run("Main GamePlaySeaTornado BIRD");
  // Without this check an empty list would let both loops pass without testing anything.
  ASSERT_FALSE(hud.HideUIElements.empty());
  for (const auto& o : hud.HideUIElements) EXPECT_FALSE(o->activeSelf());
  run("Run");
  for (const auto& o : HudUI::instance->HideUIElements) EXPECT_TRUE(o->activeSelf());
}

TEST_F(HudUITest, TheStartPanelCrawlsTwoSecondsInUntilItIsTapped) {
  run();
  EXPECT_FALSE(world.find("Arrows"));
  seconds(1.9);
  EXPECT_EQ(world.time().timeScale, 1);
  // Brings the total to 2.1 s, just past the two-second mark. The helper counts unscaled time, so
  // it would still finish at a scale of 0.01.
  seconds(0.2);
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.01f);
  EXPECT_TRUE(world.find("Arrows"));
  EXPECT_TRUE(press("InGameStartPanel"));
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_FALSE(world.find("InGameStartPanel"));
}

TEST_F(HudUITest, TheTitleNamesTheStoredLevelForFourSeconds) {
  const struct {
    int levelNo;
    const char* title;
  } cases[] = {
      {0, "Cave - Day"}, {16, "Mountains - Day"}, {40, "Let it begins!"}, {-1, "Let it begins!"}};
  for (const auto& c : cases) {
    store->setInt("levelNo", c.levelNo);
    run();
    EXPECT_EQ(textOf("Title"), c.title);
    // Tapping the panel away first keeps the crawl from starting at two seconds, which would slow
    // the game clock while the title is being timed.
    EXPECT_TRUE(press("InGameStartPanel"));
    seconds(3.8);
    EXPECT_EQ(textOf("Title"), c.title);
    // 3.8 s and 4.1 s lie on either side of the four-second limit.
    seconds(0.3);
    EXPECT_EQ(textOf("Title"), "");
  }
}

}  // namespace
}  // namespace tw::test
