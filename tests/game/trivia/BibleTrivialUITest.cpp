/*
 * Plays the three-question quiz through its buttons and checks what it pays, whom it revives and
 * which questions it draws. A quiz opened from the menu only pays coins, while one opened from the
 * revive screen also decides whether the run goes on or ends. Tests put their own banks into the
 * panel after ShowUI and before the first frame, because the first question is drawn only once
 * frames run. The stored language and the trivia switch live in the store, so they carry over from
 * one panel to the next within a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "TriviaWorld.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/damage/GameOverUI.h"
#include "game/damage/ReviveUI.h"
#include "game/menus/MessagePanel.h"
#include "game/menus/SettingsUI.h"
#include "game/ship/ShipMovement.h"

namespace tw::test {
namespace {

class BibleTrivialUITest : public TriviaWorld {};

TEST_F(BibleTrivialUITest, TheOutcomeTableFromTheMenuAndFromTheReviveScreen) {
  enum End { Paid, Full, Partial, Sunk };
  // Each string must stop exactly where the quiz does, as a further press would find no panel. A
  // second wrong answer ends it, so "WW" has no third letter. One mistake halves the menu's 50
  // coins to 25, but on the revive screen it leaves the 50 whole and brings the boat back with 75
  // health instead of the maximum.
  const struct {
    bool fromMenu;
    const char* answers;  // R right, W wrong, C the close button
    int coins;
    End end;
  } cases[] = {
      {true, "RRR", 50, Paid},  {true, "WRR", 25, Paid},     {true, "RWR", 25, Paid},
      {true, "RRW", 25, Paid},  {true, "WW", 0, Paid},       {true, "C", 0, Paid},
      {false, "RRR", 50, Full}, {false, "WRR", 50, Partial}, {false, "RRW", 50, Partial},
      {false, "RWW", 0, Sunk},  {false, "C", 0, Sunk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fromMenu ? "menu " : "revive ") + c.answers);
    Global::coins = 1000;
    // The store is compared too, so it has to start from the same 1000.
    Global::Save();
    HealthBar::health = 0;
    ShipMovement::isPlay = false;
    open(c.fromMenu);
    for (const char* a = c.answers; *a; ++a) {
      if (*a == 'C')
        ASSERT_TRUE(press("TriviaClose"));
      else
        answer(*a == 'R');
    }
    EXPECT_EQ(BibleTrivialUI::live(), nullptr) << "the quiz is over";
    EXPECT_EQ(Global::coins, 1000 + c.coins);
    EXPECT_EQ(store->getInt("coins", 0), 1000 + c.coins);
    if (c.end == Paid) {
      EXPECT_EQ(MessagePanel::live() != nullptr, c.coins > 0) << "the banner";
    }
    if (c.end == Full || c.end == Partial) {
      EXPECT_EQ(HealthBar::health, c.end == Full ? static_cast<int>(health->maxHealth) : 75);
    }
    EXPECT_EQ(ShipMovement::isPlay, c.end == Full || c.end == Partial);
    // The game over screen is not up at once; this wait gives it time to appear, or to prove that
    // it stays away.
    seconds(2.5);
    EXPECT_EQ(GameOverUI::live() != nullptr, c.end == Sunk) << "the boat went down";
    // A panel left standing would still be live in the next case and spoil its null checks.
    if (GameOverUI* g = GameOverUI::live()) world.destroy(g->gameObject());
    if (MessagePanel* m = MessagePanel::live()) world.destroy(m->gameObject());
    frames();
  }
}

TEST_F(BibleTrivialUITest, AnAnswerMarksTheRowsRevealsTheVerseAndWaitsFourSecondsOfGameTime) {
  BibleTrivialUI& q = open(true);
  EXPECT_TRUE(textOf("RefSentence").empty()) << "hidden until answered";
  const int first = q.currentIndex;
  // The row after the right one, wrapping round: if row 3 is right, row 0 is pressed.
  const int right = q.current.answer, chosen = (right + 1) % 4;
  ASSERT_TRUE(press(std::to_string(chosen)));
  // In the test bank the verse carries the question's index and the title that index plus one, so
  // both texts follow from first.
  EXPECT_EQ(textOf("RefSentence"), "verse " + std::to_string(first));
  EXPECT_EQ(textOf("RefTitle"), "Genesis 1:" + std::to_string(first + 1));
  EXPECT_TRUE(q.options[static_cast<size_t>(chosen)]->wrong->activeSelf());
  EXPECT_TRUE(q.options[static_cast<size_t>(right)]->right->activeSelf());
  EXPECT_FALSE(press(std::to_string(right))) << "the block takes every press meanwhile";
  world.time().timeScale = 0;
  seconds(10);
  EXPECT_EQ(q.counter, 1) << "a paused game holds the next question back";
  world.time().timeScale = 1;
  // Time spent at scale 0 did not count, so 3.9 s stops just short of the four and the next 0.15 s
  // passes them.
  seconds(3.9);
  EXPECT_EQ(q.counter, 1);
  seconds(0.15);
  EXPECT_EQ(q.counter, 2);
  EXPECT_EQ(textOf("Question"), "Q" + std::to_string(first + 1)) << "the next in the bank";
  EXPECT_TRUE(textOf("RefSentence").empty());
}

TEST_F(BibleTrivialUITest, TheDrawKeepsThreeQuestionsInsideTheBankOrItsNoahSection) {
  // The highest start is the number of usable questions minus three: 10 - 3 = 7 for the Noah
  // section, 20 - 3 = 17 when the section is cut to the bank, 6 - 3 = 3 for the Spanish bank. A
  // section of 1 is lifted to three, which leaves only start 0.
  const struct {
    int english, spanish;
    bool spanishChosen, noahQuiz;
    int noahIndex;
    int highest;  // the largest first index a draw may give
  } cases[] = {
      {3, 3, false, false, 0, 0},     // exactly three: always from the start
      {20, 20, false, true, 10, 7},   // the Noah section of ten
      {20, 20, false, true, 50, 17},  // a section past the bank is the bank
      {20, 20, false, true, 1, 0},    // a section too small for a quiz still makes one
      {20, 6, true, false, 0, 3},     // the bank in use sets the bounds, not the English one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english * 100 + c.noahIndex);
    store->setString("language", c.spanishChosen ? "spanish" : "english");
    std::set<int> seen;
    for (int seed = 1; seed <= 60; ++seed) {
      // Fixed seeds make the sixty draws the same on each run.
      world.random().reseed(static_cast<uint64_t>(seed));
      BibleTrivialUI* q = BibleTrivialUI::ShowUI(world, true);
      ASSERT_NE(q, nullptr);
      q->questions = bank(c.english);
      q->questionsSpanish = bank(c.spanish, "ES");
      q->noahQuiz = c.noahQuiz;
      q->noahQuestionsIndex = c.noahIndex;
      frames();
      seen.insert(q->currentIndex);
      world.destroy(q->gameObject());
      frames();
    }
    // The set is ordered, so its ends are the smallest and the largest start drawn.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), c.highest) << "reaches, and never passes, the last start";
  }
}

TEST_F(BibleTrivialUITest, TheStoredLanguageChoosesTheBankAndABrokenBankFallsBack) {
  std::vector<QuestionUnit> broken = bank(12, "ES");
  // There are only four options, so row 7 cannot be marked. This one entry rules out the whole
  // Spanish bank, even when the draw would have missed it.
  broken[4].answer = 7;
  const struct {
    const char* stored;
    // The match is exact: "Spanish" with a capital gets the English bank, as does a missing key.
    bool spanishBroken;
    const char* prefix;
  } cases[] = {{"spanish", false, "ES"},
               {"english", false, ""},
               {"Spanish", false, ""},
               {nullptr, false, ""},
               {"spanish", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored)
      store->setString("language", c.stored);
    else
      store->deleteKey("language");
    BibleTrivialUI& q = open(true, bank(12), c.spanishBroken ? broken : bank(12, "ES"));
    EXPECT_EQ(textOf("Question"), c.prefix + std::string("Q") + std::to_string(q.currentIndex));
    world.destroy(q.gameObject());
    frames();
  }
}

TEST_F(BibleTrivialUITest, WithoutAnyUsableBankTheQuizClosesAndTheReviveScreenComesBack) {
  // Two questions are one short of a quiz and the Spanish bank is empty, so neither can be used.
  open(false, bank(2), {});
  EXPECT_EQ(BibleTrivialUI::live(), nullptr);
  EXPECT_NE(ReviveUI::live(), nullptr) << "the player chooses another way back";
  EXPECT_EQ(GameOverUI::live(), nullptr);
}

TEST_F(BibleTrivialUITest, TheSettingsSwitchHidesTheTriviaOnTheReviveScreen) {
  SettingsUI::ShowUI(world);
  frames();
  SettingsUI* s = SettingsUI::live();
  ASSERT_NE(s, nullptr);
  // Looks the button up afresh on each call, since the settings panel is destroyed and opened
  // again below.
  auto label = [&] {
    const GameObject* b = world.find("BibleTrivialOption");
    return b ? b->transform().find("Text")->gameObject().getComponent<Text>()->text()
             : std::string();
  };
  EXPECT_EQ(label(), "Disable Bible trivial");
  ASSERT_TRUE(press("BibleTrivialOption"));
  // 1 means switched off, and the label names what the next press will do. The default passed here
  // is the opposite of the expected value, so a key that was never written fails the check.
  EXPECT_EQ(store->getInt("bibleTrivialOption", 0), 1);
  EXPECT_EQ(label(), "Enable Bible trivial");
  world.destroy(s->gameObject());
  frames();

  ReviveUI::ShowUI(world);
  frames();
  EXPECT_EQ(buttons(), (std::vector<std::string>{"ReviveVideo", "ReviveCoins", "LetGo", "Spin"}));
  world.destroy(ReviveUI::live()->gameObject());
  frames();

  SettingsUI::ShowUI(world);
  frames();
  ASSERT_TRUE(press("BibleTrivialOption"));
  EXPECT_EQ(store->getInt("bibleTrivialOption", 1), 0);
  EXPECT_EQ(label(), "Disable Bible trivial");
}

}  // namespace
}  // namespace tw::test
