/*
 * Checks who receives the back key: the topmost registered screen, the quit question when none is
 * open, or nobody during a fade. Keys go in as input events, and the results are read from the
 * live pop-up and the global list of back objects.
 */
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "game/menus/Fader.h"
#include "game/menus/PopUpUI.h"

namespace tw::test {
namespace {

using BackKeyTest = ScreenWorld;

TEST_F(BackKeyTest, OutsideARunTheBackKeyAsksBeforeQuittingAndYesQuits) {
  pressBack();
  EXPECT_EQ(shown(), std::vector<std::string>{"PopUpUI"});
  EXPECT_EQ(textOf("Message"), "Are you sure, you want to exit from the game?");
  pressBack();  // the pop-up is on top now: the key closes it
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_FALSE(world.quitRequested());
  pressBack();
  EXPECT_TRUE(press("No"));
  EXPECT_FALSE(world.quitRequested());
  pressBack();
  EXPECT_TRUE(press("Yes"));
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(BackKeyTest, OnlyTheScreenOnTopHearsTheKey) {
  PopUpUI::ShowUI(world)->SetData({}, nullptr);
  frames();
  GameObject* first = &PopUpUI::live()->gameObject();
  // Showing the pop-up has already registered it, so this is the second registration.
  global->RegisterForBack(*first);
  EXPECT_EQ(global->backObjects.size(), 1u) << "registering twice leaves one entry";
  // Destroyed directly instead of being closed, so its entry has to be dropped by other means than
  // the normal close. A stale entry would catch the next key press.
  world.destroy(*first);
  PopUpUI::ShowUI(world)->SetData("second", [] {});
  frames();
  EXPECT_EQ(global->backObjects.size(), 1u) << "a destroyed screen leaves the list";
  pressBack();
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_TRUE(global->backObjects.empty());
}

TEST_F(BackKeyTest, WhileAFadeCoversTheScreenTheKeyDoesNothing) {
  Fader::FadeIn(world, [] {});
  pressBack();
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"Fader"});
}

}  // namespace
}  // namespace tw::test
