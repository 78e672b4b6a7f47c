/*
 * Drives the revive screen by its buttons and the back key, checking the coins taken, the stored
 * price factor and when the screen closes. The price is 100 times the factor kept under
 * "reviveCoinMultiplayer", which a paid revive raises by one. Paying takes the coins at once, but
 * the screen stays up for about half a second of real time, and input in that gap must do nothing.
 * Letting go closes it immediately.
 */
#include <gtest/gtest.h>

#include "game/damage/ReviveUI.h"
#include "game/menus/PopUpUI.h"
#include "game/menus/ScreenWorld.h"

namespace tw::test {
namespace {

class ReviveUITest : public ScreenWorld {
 protected:
  // Runs frames before handing out the screen, so its texts and buttons can be read. The reference
  // is good until the screen closes.
  ReviveUI& open() {
    ReviveUI::ShowUI(world);
    frames();
    return *ReviveUI::live();
  }
};

TEST_F(ReviveUITest, EachCoinReviveCostsAHundredMoreThanTheLast) {
  open();
  EXPECT_EQ(textOf("ReviveCoinPrice"), "100");
  EXPECT_EQ(textOf("AvailableCoins"), "2500");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"ReviveVideo", "ReviveCoins", "ReviveTrivia",
                                                 "ReviveQuestions", "LetGo", "Spin"}));
  EXPECT_TRUE(press("ReviveCoins"));
  EXPECT_EQ(Global::coins, 2400);
  EXPECT_EQ(store->getInt("coins", 0), 2400);
  // The raised factor is read after the revive has finished: 2 in the store makes the next price
  // 200, and 2400 - 200 = 2200.
  seconds(0.6);
  EXPECT_EQ(ReviveUI::live(), nullptr);
  EXPECT_EQ(store->getInt("reviveCoinMultiplayer", 0), 2);
  EXPECT_TRUE(global->backObjects.empty());

  open();
  EXPECT_EQ(textOf("ReviveCoinPrice"), "200");
  EXPECT_TRUE(press("ReviveCoins"));
  EXPECT_EQ(Global::coins, 2200);
}

TEST_F(ReviveUITest, WhileARevivesUnderWayPressesAndTheBackKeyAreIgnored) {
  open();
  world.time().timeScale = 0;  // a revive counts real time: a paused clock does not hold it
  EXPECT_TRUE(press("ReviveCoins"));
  // press still reports true because the button is there; the screen itself has to ignore the
  // second press.
  EXPECT_TRUE(press("ReviveCoins"));
  pressBack();
  EXPECT_EQ(Global::coins, 2400) << "never paid twice";
  EXPECT_NE(ReviveUI::live(), nullptr) << "the back key did not let the boat go";
  seconds(0.6);
  EXPECT_EQ(ReviveUI::live(), nullptr);
}

TEST_F(ReviveUITest, TooFewCoinsShowsTheNoticeAndChargesNothing) {
  Global::coins = 150;
  // A factor of 2 asks for 200 coins, more than the 150 at hand.
  store->setInt("reviveCoinMultiplayer", 2);
  open();
  EXPECT_TRUE(press("ReviveCoins"));
  frames();
  EXPECT_EQ(shown(), (std::vector<std::string>{"ReviveUI", "PopUpUI"}));
  EXPECT_EQ(textOf("Message"), "Not enough coins");
  EXPECT_EQ(Global::coins, 150);
  // Closes the notice alone; the revive screen beneath stays open for another choice.
  EXPECT_TRUE(press("OK"));
  EXPECT_EQ(shown(), std::vector<std::string>{"ReviveUI"});
  EXPECT_EQ(buttons(), (std::vector<std::string>{"ReviveVideo", "ReviveCoins", "ReviveTrivia",
                                                 "ReviveQuestions", "LetGo"}))
      << "150 coins do not pay for a spin";
}

TEST_F(ReviveUITest, LettingGoClosesTheScreenAndItNeverClosesByItself) {
  open();
  // Ten minutes without input: no timer may end the player's choice.
  seconds(600);
  ASSERT_NE(ReviveUI::live(), nullptr);
  EXPECT_TRUE(press("LetGo"));
  EXPECT_EQ(ReviveUI::live(), nullptr);
  EXPECT_EQ(Global::coins, 2500);
  open();
  pressBack();
  EXPECT_EQ(ReviveUI::live(), nullptr);
}

// Zero and negative factors count as 1. For the largest int the factor is cut to 21474836, because
// 100 times that is 2147483600, the last multiple of 100 that fits; an overflow could turn the
// price negative and add coins.
TEST_F(ReviveUITest, ADamagedPriceFactorFallsBackToAPriceThatCanBePaid) {
  const struct {
    int stored;
    const char* price;
  } cases[] = {{0, "100"}, {-5, "100"}, {2147483647, "2147483600"}};
  for (const auto& c : cases) {
    store->setInt("reviveCoinMultiplayer", c.stored);
    open();
    EXPECT_EQ(textOf("ReviveCoinPrice"), c.price) << c.stored;
    EXPECT_TRUE(press("ReviveCoins"));
    EXPECT_LE(Global::coins, 2500) << "a revive never pays the player";
    Global::coins = 2500;
    // The screen is still up here, either finishing a paid revive or behind the notice of too few
    // coins. Both are removed so the next case opens a new screen with its own price.
    if (ReviveUI* r = ReviveUI::live()) {
      if (PopUpUI* p = PopUpUI::live()) world.destroy(p->gameObject());
      world.destroy(r->gameObject());
    }
    seconds(0.6);
  }
}

}  // namespace
}  // namespace tw::test
