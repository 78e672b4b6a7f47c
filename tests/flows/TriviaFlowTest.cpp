/*
 * Drives a run by scripted button presses up to a wreck, then answers trivia from the revive
 * screen and checks that the boat sails again. Each script step returns a fresh JSON picture of
 * the game. The question text in it is looked up in the bank on disk, and the row found there is
 * the name of the next button to press. The steps build on one another, since the same running
 * game carries through the whole test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LoopFlow.h"
#include "game/damage/HealthBar.h"
#include "game/ship/ShipMovement.h"
#include "game/trivia/QuestionBank.h"

namespace tw::test {
namespace {

using nlohmann::json;

class TriviaFlowTest : public LoopFlow {
 protected:
  // The row that answers the question on show, looked up in the bank file by its text.
  static int answerFor(const std::string& question) {
    std::ifstream in(QuestionBanks::defaultPath(Language::English));
    const json bank = json::parse(in);
    for (const auto& q : bank["questions"])
      if (q["question"] == question) return q["answer"];
    // No match gives -1; the caller asserts a row of 0 or more before it presses anything, so -1
    // never becomes a button name.
    return -1;
  }
};

TEST_F(TriviaFlowTest, ThreeRightAnswersOnTheReviveScreenBringTheBoatBackAtFullHealth) {
  run("press NovicePlay\nseconds 3\nseconds 2\npress InGameStartPanel\nframes 2");
  // Health is emptied directly between two script steps, so the frames that follow are what open
  // the revive screen.
  HealthBar::health = 0;
  json s = run("frames 3");
  ASSERT_EQ(s["screens"].back(), "ReviveUI");
  EXPECT_TRUE(has(s["buttons"], "ReviveTrivia"));
  s = run("press ReviveTrivia\nframes 2");
  ASSERT_EQ(s["screens"].back(), "BibleTrivialUI");
  EXPECT_FALSE(has(s["screens"], "ReviveUI"));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(s["trivia"]["question"], n);
    const int row = answerFor(textOf(s, "Question"));
    ASSERT_GE(row, 0) << "the question on show is in the bank: " << textOf(s, "Question");
    s = run("press " + std::to_string(row));
    EXPECT_EQ(s["trivia"]["correct"], n);
    EXPECT_TRUE(s["trivia"]["answered"]);
    EXPECT_FALSE(textOf(s, "RefSentence").empty()) << "the verse is revealed";
    // This wait carries the game past the answered question, and the state it returns feeds the
    // next round: after answer 1 it must show question 2, and after answer 3 the closed screen
    // checked below.
    s = run("seconds 4.1");
  }
  EXPECT_FALSE(has(s["screens"], "BibleTrivialUI"));
  EXPECT_EQ(s["trivia"], nullptr);
  EXPECT_TRUE(s["isPlay"]);
  EXPECT_EQ(s["health"], static_cast<int>(HealthBar::instance->maxHealth));
  EXPECT_EQ(s["coins"], 2550);
  EXPECT_EQ(s["prefs"]["coins"], 2550);
  EXPECT_EQ(s["prefs"]["reviveCoinMultiplayer"], 1) << "a trivia revive leaves the price";
}

}  // namespace
}  // namespace tw::test
