/*
 * Spins the revive screen's wheel with a chosen sector and checks what each result leads to:
 * nothing, a quiz, a video or a revive. A spin takes 300 coins at once, turns for a fixed time and
 * only then acts on the angle where it rests. The fixture replaces the wheel's static draw
 * function, so a test decides the result before it presses Spin. The wheel belongs to the revive
 * screen and goes away with it.
 */
#include <gtest/gtest.h>

#include "ServiceWorld.h"
#include "game/damage/HealthBar.h"
#include "game/damage/ReviveUI.h"
#include "game/services/FortuneWheelManager.h"
#include "game/services/SponsorCardUI.h"
#include "game/trivia/BibleTrivialUI.h"

namespace tw::test {
namespace {

using Outcome = FortuneWheelManager::Outcome;

class FortuneWheelTest : public ServiceWorld {
 protected:
  void SetUp() override {
    world.build([&] { world.createObject("Boat").addComponent<HealthBar>(); });
    ReviveUI::ShowUI(world);
    frames();
    wheel = world.findObjectOfType<FortuneWheelManager>();
    ASSERT_NE(wheel, nullptr);
  }
  // The draw has to be replaced before the press, since the spin picks its sector at the start.
  // The 0.1 s on top of the spin time lets the outcome be handled before the test goes on.
  void spinOn(int sector) {
    FortuneWheelManager::drawSector = [sector] { return sector; };
    ASSERT_TRUE(press("Spin"));
    seconds(FortuneWheelManager::kSpinSeconds + 0.1);
  }
  FortuneWheelManager* wheel = nullptr;
};

TEST_F(FortuneWheelTest, EveryRestingAngleGivesTheOutcomeOfItsSector) {
  // Sector k (30 (k + 1) degrees) comes to rest at -30 (k + 1) modulo 360.
  const Outcome expected[12] = {Outcome::Nothing,    Outcome::Nothing, Outcome::Trivia,
                                Outcome::Trivia,     Outcome::Revive,  Outcome::Revive,
                                Outcome::Video,      Outcome::Video,   Outcome::NoahTrivia,
                                Outcome::NoahTrivia, Outcome::Video,   Outcome::Video};
  for (int k = 0; k < 12; ++k) {
    // The remainder keeps the minus sign in C++, so sector 0 rests at -30 and sector 10 at -330,
    // while sector 11 comes to -360 and so to 0.
    const int rest = -(30 * (k + 1)) % 360;
    EXPECT_EQ(FortuneWheelManager::outcomeFor(rest), expected[k]) << "sector " << k;
  }
}

TEST_F(FortuneWheelTest, ASpinWithExactlyThePriceLeavesNothingAndTurnsFiveTimesAndMore) {
  Global::coins = 300;
  spinOn(0);
  EXPECT_EQ(Global::coins, 0);
  EXPECT_EQ(store->getInt("coins", -1), 0) << "charged and saved at the spin";
  // Five full turns are 1800 degrees and sector 0 adds 30, which makes -1830. Taken modulo 360
  // that is the resting angle of -30.
  EXPECT_FLOAT_EQ(wheel->_finalAngle, -1830);
  EXPECT_FLOAT_EQ(wheel->_startAngle, -30);
  EXPECT_EQ(FortuneWheelManager::lastOutcome, static_cast<int>(Outcome::Nothing));
  EXPECT_EQ(textOf("WheelCoins"), "0");
  EXPECT_NE(ReviveUI::live(), nullptr) << "nothing: the screen stays for another choice";
  EXPECT_FALSE(press("Spin")) << "no coins left for another";
}

TEST_F(FortuneWheelTest, TheImmediateReviveSectorRevivesHalfASecondAfterTheSpin) {
  spinOn(4);
  // The spin cost 300 of the starting 2500, and the revive it won takes nothing more.
  EXPECT_EQ(Global::coins, 2200);
  seconds(0.6);
  EXPECT_EQ(ReviveUI::live(), nullptr);
  EXPECT_EQ(store->getInt("reviveCoinMultiplayer", 0), 2);
}

// The two trivia sectors open the quiz from the revive screen, on the whole bank or on its Noah
// section, before the quiz draws its first question.
TEST_F(FortuneWheelTest, TheTriviaSectorsOpenTheQuizOnTheirBank) {
  for (const auto& [sector, noah] : {std::pair{2, false}, std::pair{8, true}}) {
    SCOPED_TRACE(sector);
    // The quiz of the first pass closed the revive screen and the wheel with it, so the second
    // pass needs a new screen and a new pointer; the old one would dangle.
    if (!ReviveUI::live()) {
      ReviveUI::ShowUI(world);
      frames();
      wheel = world.findObjectOfType<FortuneWheelManager>();
    }
    // Set on each pass, so that the price of a spin is covered whatever happened before.
    Global::coins = 1000;
    spinOn(sector);
    const BibleTrivialUI* quiz = BibleTrivialUI::live();
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->noahQuiz, noah);
    EXPECT_FALSE(quiz->isComeFromMenu);
    EXPECT_EQ(ReviveUI::live(), nullptr) << "the quiz took over from the revive screen";
    // The quiz must be gone before the next pass, or live() could return this one with the wrong
    // bank.
    world.destroy(const_cast<BibleTrivialUI*>(quiz)->gameObject());
    frames();
  }
}

TEST_F(FortuneWheelTest, TheVideoSectorShowsAVideoWhoseRewardRevives) {
  // The sector shows its video as soon as the wheel stops, so one must be loaded before the spin.
  waitForVideo();
  spinOn(6);
  EXPECT_NE(SponsorCardUI::live(), nullptr);
  watch();
  seconds(0.6);
  EXPECT_EQ(ReviveUI::live(), nullptr);
  EXPECT_EQ(AdManager::reviveRewardsPaid, 1);
}

TEST_F(FortuneWheelTest, TheSpinChargesTheLiveBalanceAndRefusesWhileAReviveIsUnderWay) {
  // The price comes off the balance as it is now: 1000 less 300 leaves 700. A figure remembered
  // from when the screen opened would give 2200.
  Global::coins = 1000;  // moved after the screen opened
  spinOn(0);
  EXPECT_EQ(Global::coins, 700);
  ReviveUI::live()->pauseTimer = true;
  FortuneWheelManager::drawSector = [] { return 0; };
  // Called directly instead of through the button, so the refusal is shown to be in TurnWheel
  // itself: no charge, and no spin started.
  wheel->TurnWheel();
  EXPECT_EQ(Global::coins, 700);
  EXPECT_FALSE(wheel->_isStarted);
}

}  // namespace
}  // namespace tw::test
