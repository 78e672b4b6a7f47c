#pragma once
// The Bible-trivia quiz: three consecutive questions from the bank of the player's language.
// After each answer the chosen and the right option are marked, the verse is revealed, and 4 s
// later the next question (or the result) follows. One wrong answer is forgiven, a second ends
// the quiz. From the menu a good result pays coins; from the revive screen it brings the boat
// back (two right at 75 health, three at full) and a failed quiz ends the run.
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/ScreenUI.h"
#include "game/trivia/QuestionBank.h"

namespace tw {

class AudioSource;
class Text;

// One option row: its text and the three marks (neutral, right, wrong).
class TriviaElementUI : public Behaviour<TriviaElementUI> {
 public:
  Ref<Text> option;
  Ref<GameObject> right;
  Ref<GameObject> wrong;
  Ref<GameObject> circle;

  void SetOption(const std::string& text);
  void SetAnswer(bool isRight);
};

class BibleTrivialUI : public ScreenUI<BibleTrivialUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/BibleTrivial";
  static constexpr std::string_view kName = "BibleTrivialUI";
  static constexpr float kAnswerPause = 4;  // game time between an answer and what follows
  static constexpr int kMenuFullPay = 50;   // three right from the menu
  static constexpr int kMenuHalfPay = 25;   // two right from the menu
  static constexpr int kRevivePay = 50;     // a revive won by trivia
  static constexpr int kPartialHealth = 75;

  Ref<Text> question;         // template
  Ref<Text> RefTitleText;     // template; hidden until revealed
  Ref<Text> RefSentenceText;  // template; hidden until revealed
  Ref<GameObject> block;      // template: stops answers between a question and the next
  std::vector<Ref<TriviaElementUI>> options;   // template: rows named "0", "1", ...
  Ref<GameObject> showReferenceButton;         // template
  Ref<Text> chapterText;                       // template
  std::vector<QuestionUnit> questions;         // template: English bank
  std::vector<QuestionUnit> questionsSpanish;  // template: Spanish bank, same order
  std::vector<QuestionUnit> _questions;        // the bank in use
  int counter = 0;
  int currentIndex = 0;
  QuestionUnit current;
  int wrongAnswerAmount = 1;  // template
  int correctAnswer = 0;
  bool noahQuiz = false;       // template
  int noahQuestionsIndex = 0;  // template
  Ref<AudioSource> source;     // template
  bool isComeFromMenu = false;
  Ref<Text> qIDText;  // template: the bank index in the question browser

  // `isMenu` is kept only when this call makes the screen.
  static BibleTrivialUI* ShowUI(World& world, bool isMenu);
  // Whether either language's bank can make a quiz; without one the trivia is not offered.
  static bool available();

  void SetQuestion();
  void AllDone();
  void Over();
  void OnAnswerSelect(GameObject& sender);
  void onShowReferenceClicked();
  void onClick_Close();
  void onRightButtonTest();
  void onLeftButtonTest();
  void SetQuestionTest();

  const HandlerTable* handlers() const override;
  void start() override;
  void onDestroy() override;

  // The player's result so far, for the dump.
  bool finished() const { return finished_; }

 private:
  void showQuestion(const QuestionUnit& q);
  void showReference(bool shown);
  void close();
  bool finished_ = false;
};

// The settings' switch that hides or offers the trivia revive.
class BibleTrivialButtonSetting : public Behaviour<BibleTrivialButtonSetting> {
 public:
  Ref<GameObject> BibletrivialButton;  // not used by the code
  Ref<Text> buttonText;

  void onDisableBibleButtonPress();
  void update() override;
};

// On the revive screen's trivia buttons: hides them while the settings switch says so (and,
// for the quiz, while no bank can make one).
class BibleTrivialReviveButton : public Behaviour<BibleTrivialReviveButton> {
 public:
  bool needsQuestionBank = true;  // template

  void update() override;
};

}  // namespace tw
