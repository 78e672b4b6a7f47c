/*
 * Checks how menu screens are opened, parented and closed, and how the fader runs an action under
 * its cover. A ShowUI call gives back the live screen or builds one under a canvas; the tests then
 * let frames pass, press buttons by name and read texts back out of the world. The state they
 * watch is shared: each screen's live pointer, the global list behind the back key, and
 * Fader::instance. A live screen has to be destroyed before another ShowUI can show where a new
 * one would go.
 */
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/Fader.h"
#include "game/menus/LoadUIObject.h"
#include "game/menus/MessagePanel.h"
#include "game/menus/PopUpUI.h"

namespace tw::test {
namespace {

using ScreensTest = ScreenWorld;

TEST_F(ScreensTest, ShowReturnsTheLiveScreenAndMakesAFreshOneOnceItIsGone) {
  PopUpUI* first = PopUpUI::ShowUI(world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PopUpUI::ShowUI(world), first);
  EXPECT_EQ(world.findObjectsOfType<PopUpUI>().size(), 1u);
  EXPECT_NE(first->transform().parent(), nullptr) << "placed under the scene's canvas";

  world.destroy(first->gameObject());
  // Already on its way out: the same frame gets a new one, not the dying screen.
  PopUpUI* second = PopUpUI::ShowUI(world);
  EXPECT_NE(second, first);
  // The counts are taken after a frame, once the destroyed screen has left the world. The one
  // object that remains must be the second screen, and live() must agree.
  frames();
  EXPECT_EQ(world.findObjectsOfType<PopUpUI>().size(), 1u);
  EXPECT_EQ(PopUpUI::live(), second);
}

TEST_F(ScreensTest, ScreensGoUnderTheFirstActiveCanvasButNeverTheFaders) {
  Fader::GetFader(world);
  world.loadSceneNow("Other");  // the fader survives and now comes first in the list
  Canvas* hidden = nullptr;
  Canvas* later = nullptr;
  world.build([&] {
    hidden = &UiFactory::canvas(world, "Hidden");
    later = &UiFactory::canvas(world, "Later");
  });
  // Hidden was created before Later, so switching it off makes the last check below prove that an
  // inactive canvas is passed over.
  hidden->gameObject().setActive(false);
  const Canvas* sceneCanvas = world.find("Canvas")->getComponent<Canvas>();
  MessagePanel* panel = MessagePanel::ShowUI(world, 5);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().parent(), &sceneCanvas->transform());
  // With the scene's canvas off, the next active one in line is Later. The old panel has to go as
  // well, because ShowUI would otherwise hand back that live panel, still under the scene's
  // canvas.
  world.find("Canvas")->setActive(false);
  world.destroy(panel->gameObject());
  frames();
  EXPECT_EQ(MessagePanel::ShowUI(world, 5)->transform().parent(), &later->transform());
}

TEST_F(ScreensTest, WithoutACanvasTheScreenStaysAtTheRootAndAnUnknownTemplateGivesNothing) {
  // With every canvas found here switched off, there is no parent left to choose.
  for (Canvas* c : world.findObjectsOfType<Canvas>()) c->gameObject().setActive(false);
  PopUpUI* p = PopUpUI::ShowUI(world);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_EQ(screens::show<PopUpUI>(world, PopUpUI::instance, "Prefabs/Nowhere"), p)
      << "a live screen is returned before the template is looked at";
  // The template path only comes into play once no screen is live, so the same call that returned
  // p above gives null after this.
  world.destroy(p->gameObject());
  frames();
  EXPECT_EQ(screens::show<PopUpUI>(world, PopUpUI::instance, "Prefabs/Nowhere"), nullptr);
}

TEST_F(ScreensTest, ASceneCanPlaceANamedScreenWithoutMakingItTheLiveOne) {
  world.build([&] {
    world.createObject("Loader").addComponent<LoadUIObject>().uiObject = "PopUp";
    // This loader is given no name. The single entry expected from shown() proves that it adds
    // nothing and does not disturb the other loader.
    world.createObject("Nothing").addComponent<LoadUIObject>();
  });
  frames(2);
  EXPECT_EQ(shown(), std::vector<std::string>{"PopUpUI"});
  EXPECT_EQ(world.findObjectOfType<PopUpUI>()->transform().parent(),
            &world.find("Canvas")->transform());
  EXPECT_EQ(PopUpUI::live(), nullptr);
}

TEST_F(ScreensTest, PopUpWithoutAnActionOffersOnlyOkAndKeepsItsOwnText) {
  PopUpUI::ShowUI(world)->SetData({}, nullptr);
  frames();
  EXPECT_EQ(buttons(), std::vector<std::string>{"OK"});
  EXPECT_EQ(textOf("Message"), "Not enough coins");
  // An open pop-up holds one place in the back key's list. Closing it must give the place up,
  // which the empty list below confirms.
  EXPECT_EQ(global->backObjects.size(), 1u);
  EXPECT_TRUE(press("OK"));
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_TRUE(global->backObjects.empty());
}

TEST_F(ScreensTest, PopUpYesRunsTheActionWhileNoAndTheBackKeyOnlyClose) {
  int yes = 0;
  // Each call relies on the previous pop-up having closed, so that ShowUI builds a new one instead
  // of reusing the old.
  auto open = [&] {
    PopUpUI::ShowUI(world)->SetData("Sail on?", [&yes] { ++yes; });
    frames();
  };
  open();
  EXPECT_EQ(buttons(), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(textOf("Message"), "Sail on?");
  EXPECT_TRUE(press("No"));
  open();
  pressBack();
  // Still zero after two closings, one by the No button and one by the back key, so neither of
  // them ran the action.
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(PopUpUI::live(), nullptr);
  open();
  EXPECT_TRUE(press("Yes"));
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_TRUE(global->backObjects.empty());
}

TEST_F(ScreensTest, CoinsBannerSaysWhatWasEarnedAndLeavesThreeSecondsAfterItShowed) {
  MessagePanel::ShowUI(world, 50);
  frames();
  EXPECT_EQ(textOf("Text"), "You earned 50 coins");
  // The second report arrives two seconds into the banner's three and only swaps the text. One
  // more second ends the banner; had the report restarted the timer, two seconds would still be
  // left.
  seconds(2);
  MessagePanel::ShowUI(world, 75);
  frames();
  EXPECT_EQ(textOf("Text"), "You earned 75 coins");
  EXPECT_TRUE(global->backObjects.empty()) << "the banner takes no part in the back key";
  seconds(1);
  EXPECT_EQ(MessagePanel::live(), nullptr) << "the second report does not extend the time";
}

// Follows one FadeIn frame by frame: when the action runs, the cover and the bar.
TEST_F(ScreensTest, FadeInRunsItsActionOnceCoveredAndPartWayUpTheBarThenUncoversAndGoes) {
  // The pop-up gives the test a real button beneath the cover to try and press.
  PopUpUI::ShowUI(world)->SetData({}, nullptr);
  frames();
  // A negative time means the action has not run yet, and the first waiting loop depends on that.
  double actionAt = -1;
  float alphaAtAction = -1, barAtAction = -1;
  Fader::FadeIn(world, [&] {
    actionAt = world.time().time;
    barAtAction = Fader::instance->slider->value();
    alphaAtAction = Fader::instance->gameObject().getComponentInChildren<Graphic>()->color.w;
    world.loadScene("Other");
  });
  ASSERT_TRUE(Fader::instance);
  EXPECT_FALSE(press("OK")) << "the cover catches every touch, even while still clear";
  while (actionAt < 0 && world.time().time < 10) frames();
  // The waiting loops give up at ten seconds of world time. If the action never ran, actionAt is
  // still -1 and this check fails instead of the test hanging.
  EXPECT_GE(actionAt, 1.0);
  EXPECT_FLOAT_EQ(alphaAtAction, 1);
  // The bar must stand between 0.2 and 0.7 when the action runs, with 0.15 of allowance at the
  // top, so a reading of 0.8 passes and 0.9 does not.
  EXPECT_GE(barAtAction, 0.2f);
  EXPECT_LT(barAtAction, 0.7f + 0.15f);
  frames();
  EXPECT_EQ(world.activeScene(), "Other");
  ASSERT_TRUE(Fader::instance) << "the fader survives the load it covers";
  while (Fader::instance->slider->value() < 1 && world.time().time < 10) frames();
  // The uncovering is timed from the first frame that sees a full bar until the fader is gone.
  const double barFull = world.time().time;
  while (Fader::instance && world.time().time < 10) frames();
  EXPECT_FALSE(Fader::instance);
  EXPECT_NEAR(world.time().time - barFull, 1.0, 0.15) << "one second to uncover";
}

TEST_F(ScreensTest, AFadeStandsStillWhileTheGameIsPaused) {
  bool ran = false;
  Fader::FadeIn(world, [&] { ran = true; });
  // Five seconds at a time scale of zero must not bring the action any closer. Once the scale is
  // back at one, three seconds are enough for it to run.
  world.time().timeScale = 0;
  seconds(5);
  EXPECT_FALSE(ran);
  world.time().timeScale = 1;
  seconds(3);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tw::test
