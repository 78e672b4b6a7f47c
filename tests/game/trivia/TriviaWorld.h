#pragma once
// The screen world with a boat's health controller, so a quiz from the revive screen has a
// run to bring back or end, and small banks whose answers the tests know.
#include <string>
#include <vector>

#include "game/damage/HealthBar.h"
#include "game/menus/ScreenWorld.h"
#include "game/trivia/BibleTrivialUI.h"

namespace tw::test {

class TriviaWorld : public ScreenWorld {
 protected:
  TriviaWorld() {
    world.build([&] { health = &world.createObject("Boat").addComponent<HealthBar>(); });
    frames();
  }

  // n questions "Q0", "Q1", ... (with a language prefix); the answer of question i is row i % 4.
  static std::vector<QuestionUnit> bank(int n, const std::string& prefix = "") {
    std::vector<QuestionUnit> out;
    for (int i = 0; i < n; ++i)
      out.push_back({prefix + "Q" + std::to_string(i),
                     {"a", "b", "c", "d"},
                     i % 4,
                     "Genesis 1:" + std::to_string(i + 1),
                     "verse " + std::to_string(i),
                     "Chapter"});
    return out;
  }

  // Opens the quiz with the given banks in place of the template's.
  BibleTrivialUI& open(bool fromMenu, std::vector<QuestionUnit> english,
                       std::vector<QuestionUnit> spanish) {
    BibleTrivialUI* q = BibleTrivialUI::ShowUI(world, fromMenu);
    EXPECT_NE(q, nullptr);
    q->questions = std::move(english);
    q->questionsSpanish = std::move(spanish);
    frames();
    return *q;
  }
  BibleTrivialUI& open(bool fromMenu, int n = 12) { return open(fromMenu, bank(n), bank(n, "ES")); }

  // Answers the question on show rightly or wrongly, then waits out the pause after it.
  void answer(bool right) {
    BibleTrivialUI* q = BibleTrivialUI::live();
    ASSERT_NE(q, nullptr);
    const int a = q->current.answer;
    ASSERT_TRUE(press(std::to_string(right ? a : (a + 1) % 4)));
    seconds(BibleTrivialUI::kAnswerPause + 0.05);
  }

  HealthBar* health = nullptr;
};

}  // namespace tw::test
