/*
 * Plays the three-question panel, where all three questions are shown at once and each has three
 * buttons. The panel picks a start index and takes three neighbouring entries from its parallel
 * lists; the tests read those lists to find a right or a wrong button to press. Three right
 * answers pay and revive, while a mistake leaves only the button that ends the run.
 */
#include <gtest/gtest.h>

#include "TriviaWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/damage/GameOverUI.h"
#include "game/damage/ReviveUI.h"
#include "game/ship/ShipMovement.h"
#include "game/trivia/Question.h"

namespace tw::test {
namespace {

class QuestionTest : public TriviaWorld {
 protected:
  Question& open() {
    Question::ShowUI(world);
    frames();
    Question* q = Question::live();
    EXPECT_NE(q, nullptr);
    return *q;
  }
  // The button of question n whose text is (or is not) the answer.
  static std::string option(const Question& q, int n, bool right) {
    const size_t at = static_cast<size_t>(q.i + n - 1);
    const std::string* texts[3] = {&q.option1[at], &q.option2[at], &q.option3[at]};
    for (int k = 1; k <= 3; ++k)
      if ((*texts[k - 1] == q.answer[at]) == right)
        return "Bq" + std::to_string(n) + "o" + std::to_string(k);
    return {};
  }
  static bool interactable(const Question& q, const std::string& name) {
    const GameObject* o = q.world().find(name);
    return o && o->getComponent<Button>()->interactable;
  }
};

TEST_F(QuestionTest, ThreeRightPayOnceAndReviveHalfASecondOfRealTimeLaterEvenWhilePaused) {
  HealthBar::health = 0;
  ShipMovement::isPlay = false;
  Question& q = open();
  EXPECT_GE(q.i, 0);
  // A start of 28 uses entries 28, 29 and 30, and 30 is the last index the panel reaches.
  EXPECT_LE(q.i, 28);
  EXPECT_EQ(textOf("q2"), q.question[static_cast<size_t>(q.i + 1)]) << "three in a row";
  world.time().timeScale = 0;
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(press(option(q, n, true)));
  EXPECT_EQ(textOf("Message"), "You earned 150 coins!");
  EXPECT_EQ(Global::coins, 2650);
  EXPECT_EQ(store->getInt("coins", 0), 2650);
  EXPECT_FALSE(press(option(q, 3, true))) << "a complete set stops answering";
  EXPECT_EQ(Global::coins, 2650) << "paid once";
  seconds(0.4);
  EXPECT_FALSE(ShipMovement::isPlay);
  // Adds up to 0.55 s, just past the half second. The time scale is still 0, so the delay cannot
  // be running on game time.
  seconds(0.15);
  EXPECT_TRUE(ShipMovement::isPlay);
  EXPECT_EQ(HealthBar::health, static_cast<int>(health->maxHealth));
  EXPECT_EQ(Question::live(), nullptr);
}

TEST_F(QuestionTest, AWrongAnswerLeavesOnlyThatButtonAndTheWayOnEndsTheRun) {
  Question& q = open();
  const std::string wrong = option(q, 2, false);
  ASSERT_TRUE(press(wrong));
  EXPECT_EQ(textOf("Message"), "Try again next time!");
  for (int k = 1; k <= 3; ++k) {
    const std::string name = "Bq2o" + std::to_string(k);
    // The other two buttons of the question are locked, which leaves no way to correct the
    // mistake.
    EXPECT_EQ(interactable(q, name), name == wrong) << name;
  }
  ASSERT_TRUE(press(wrong));
  EXPECT_EQ(q.wcount, 2) << "pressing it again counts again";
  for (int n : {1, 3}) ASSERT_TRUE(press(option(q, n, true)));
  // Two right answers pay nothing, not even a share of the 150.
  EXPECT_EQ(Global::coins, 2500);
  EXPECT_EQ(textOf("QuestionLetGo"), "") << "the label is its child's";
  EXPECT_TRUE(press("QuestionLetGo"));
  EXPECT_EQ(Question::live(), nullptr);
  seconds(2.5);
  EXPECT_NE(GameOverUI::live(), nullptr);
}

TEST_F(QuestionTest, AnswersAreComparedByTheirExactText) {
  Question& q = open();
  const std::string right = option(q, 1, true);
  Text* t = world.find(right)->transform().find("Text")->gameObject().getComponent<Text>();
  // Only the label on screen changes, not the panel's lists. The right button now counts as wrong,
  // which shows that marking reads the label.
  t->setText(t->text() + " ");
  ASSERT_TRUE(press(right));
  EXPECT_EQ(q.wcount, 1);
  EXPECT_FALSE(q.isCorrect1);
}

TEST_F(QuestionTest, TheSpanishPanelAsksTheSameBankTranslated) {
  // Must be stored before the panel opens, which is when the texts are chosen.
  store->setString("language", "spanish");
  Question& q = open();
  EXPECT_EQ(q.question[0], "¿Quién halló gracia ante los ojos del Señor?");
  EXPECT_EQ(q.answer[30], "Lamec");
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(press(option(q, n, true)));
  EXPECT_EQ(Global::coins, 2650);
}

TEST_F(QuestionTest, TheReviveScreenOpensThePanelAndClosesItself) {
  ReviveUI::ShowUI(world);
  frames();
  ASSERT_TRUE(press("ReviveQuestions"));
  EXPECT_EQ(shown(), std::vector<std::string>{"Question"});
}

}  // namespace
}  // namespace tw::test
