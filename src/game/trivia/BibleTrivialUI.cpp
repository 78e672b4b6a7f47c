/*
 * Runs the quiz screen as a chain of delayed calls. start picks a usable bank and a first index,
 * SetQuestion shows a question and counts it, and OnAnswerSelect marks the rows and schedules
 * SetQuestion, AllDone or Over by name. AllDone and Over settle the result and close the screen,
 * with finished_ allowing only one of them to count. The small components at the end store and
 * apply the setting that switches the trivia off.
 */
#include "game/trivia/BibleTrivialUI.h"

#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/damage/HealthBar.h"
#include "game/damage/ReviveUI.h"
#include "game/menus/MessagePanel.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

void setActive(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

Language storedLanguage() {
  const PrefStore* s = Global::store();
  return s ? Texts::languageFromStored(StoredKeys::getString(*s, keys::language))
           : Language::English;
}

// The row index a button's name stands for; -1 for a name that is not a plain decimal.
int rowIndex(const std::string& name) {
  int value = -1;
  const char* end = name.data() + name.size();
  const auto [p, ec] = std::from_chars(name.data(), end, value);
  // from_chars stops at the first character it cannot use, so p == end rejects a name like "1a",
  // while "12" gives 12. A number too large for int sets ec and gives -1.
  return ec == std::errc() && p == end && !name.empty() ? value : -1;
}

}  // namespace

// Also puts the row back to its neutral mark, so the marks of the previous question do not stay on
// the next one.
void TriviaElementUI::SetOption(const std::string& text) {
  if (Text* t = option.get()) t->setText(text);
  setActive(right.get(), false);
  setActive(wrong.get(), false);
  setActive(circle.get(), true);
}

// Turns on one mark and leaves the other alone, relying on SetOption having cleared both when the
// question was shown.
void TriviaElementUI::SetAnswer(bool isRight) {
  setActive(circle.get(), false);
  setActive(isRight ? right.get() : wrong.get(), true);
}

const HandlerTable* BibleTrivialUI::handlers() const {
  // The names OnAnswerSelect hands to invoke are entries here; renaming one means changing both
  // places.
  static const HandlerTable table = HandlerTable::of<BibleTrivialUI>({
      {"SetQuestion", &BibleTrivialUI::SetQuestion},
      {"AllDone", &BibleTrivialUI::AllDone},
      {"Over", &BibleTrivialUI::Over},
      {"onShowReferenceClicked", &BibleTrivialUI::onShowReferenceClicked},
      {"onClick_Close", &BibleTrivialUI::onClick_Close},
      {"onRightButtonTest", &BibleTrivialUI::onRightButtonTest},
      {"onLeftButtonTest", &BibleTrivialUI::onLeftButtonTest},
      {"SetQuestionTest", &BibleTrivialUI::SetQuestionTest},
  });
  return &table;
}

BibleTrivialUI* BibleTrivialUI::ShowUI(World& world, bool isMenu) {
  if (BibleTrivialUI* open = live()) return open;
  BibleTrivialUI* screen = ScreenUI<BibleTrivialUI>::ShowUI(world);
  // start reads this flag when no bank can be used, so it has to be set before start runs.
  if (screen) screen->isComeFromMenu = isMenu;
  return screen;
}

// Compares sizes only. start applies the stricter test to the screen's own lists and deals with
// the case where neither passes.
bool BibleTrivialUI::available() {
  return QuestionBanks::of(Language::English).questions.size() >= QuestionBanks::kQuizLength ||
         QuestionBanks::of(Language::Spanish).questions.size() >= QuestionBanks::kQuizLength;
}

void BibleTrivialUI::start() {
  const int rows = static_cast<int>(options.size());
  auto usable = [rows](const std::vector<QuestionUnit>& bank) {
    return static_cast<int>(bank.size()) >= QuestionBanks::kQuizLength &&
           QuestionBanks::problems(bank, rows).empty();
  };
  const bool spanish = storedLanguage() == Language::Spanish;
  const std::vector<QuestionUnit>& chosen = spanish ? questionsSpanish : questions;
  const std::vector<QuestionUnit>& other = spanish ? questions : questionsSpanish;
  if (usable(chosen)) {
    _questions = chosen;
  } else if (usable(other)) {
    log::warn("the {} question bank cannot make a quiz; asking in the other language",
              spanish ? "Spanish" : "English");
    _questions = other;
  } else {
    // Nothing to ask: a quiz from the revive screen hands the choice back to it.
    log::error("no question bank can make a quiz; the trivia closes");
    // From here on answers, SetQuestion and the close button all return early.
    finished_ = true;
    if (!isComeFromMenu && HealthBar::instance) ReviveUI::ShowUI(world());
    close();
    return;
  }
  // The draw follows the bank in use, and a Noah section never reaches past its end.
  const int size = static_cast<int>(_questions.size());
  // For a bank of 40, an index of 60 is cut to 40 and one of 0 is raised to kQuizLength.
  // std::clamp needs its lower bound not to exceed the upper, which the size test in usable has
  // ensured.
  const int n = noahQuiz ? std::clamp(noahQuestionsIndex, QuestionBanks::kQuizLength, size) : size;
  // The upper bound stays below n because the later questions are found by adding counter to this
  // index, without wrapping round.
  currentIndex = world().random().range(0, n - 2);
  SetQuestion();
}

void BibleTrivialUI::showQuestion(const QuestionUnit& q) {
  if (Text* t = chapterText.get()) t->setText(q.ChapterName);
  if (Text* t = question.get()) t->setText(q.question);
  if (Text* t = RefTitleText.get()) t->setText(q.RefTitle);
  if (Text* t = RefSentenceText.get()) t->setText(q.RefSentence);
  for (size_t k = 0; k < options.size(); ++k)
    if (TriviaElementUI* row = options[k].get())
      row->SetOption(k < q.options.size() ? q.options[k] : std::string());
}

void BibleTrivialUI::showReference(bool shown) {
  if (Text* t = RefTitleText.get()) t->gameObject().setActive(shown);
  if (Text* t = RefSentenceText.get()) t->gameObject().setActive(shown);
  setActive(showReferenceButton.get(), !shown);
}

void BibleTrivialUI::SetQuestion() {
  // counter is the number of questions shown so far: from a currentIndex of 7 the calls show
  // entries 7, 8 and 9 as it goes through 0, 1 and 2.
  const size_t at = static_cast<size_t>(currentIndex + counter);
  if (finished_ || at >= _questions.size()) return;
  setActive(block.get(), false);
  current = _questions[at];
  showQuestion(current);
  ++counter;
  showReference(false);
}

void BibleTrivialUI::onShowReferenceClicked() {
  SoundController::ButtonClick();
  showReference(true);
}

void BibleTrivialUI::OnAnswerSelect(GameObject& sender) {
  // An active block marks the pause after an answer. Refusing presses then keeps a question from
  // being counted twice and a second follow-up from being scheduled.
  if (finished_ || (block && block->activeSelf())) return;
  showReference(true);
  SoundController::ButtonClick();
  setActive(block.get(), true);
  const int chosen = rowIndex(sender.name());
  // A row number outside the list yields null, so a sender whose name is no number marks no row of
  // its own.
  auto row = [this](int k) -> TriviaElementUI* {
    return k >= 0 && k < static_cast<int>(options.size()) ? options[static_cast<size_t>(k)].get()
                                                          : nullptr;
  };
  // SetQuestion has already counted the question on screen: at 1 or 2 another one follows, at 3
  // the quiz is complete.
  const char* next = counter <= 2 ? "SetQuestion" : "AllDone";
  if (chosen == current.answer) {
    SoundController::PlaySound("Correct Answer", source.get());
    if (TriviaElementUI* r = row(chosen)) r->SetAnswer(true);
    ++correctAnswer;
  } else {
    SoundController::PlaySound("Wrong Answer", source.get());
    if (TriviaElementUI* r = row(chosen)) r->SetAnswer(false);
    if (TriviaElementUI* r = row(current.answer)) r->SetAnswer(true);
    // With an allowance of 1, the first wrong answer lowers it to 0 and the quiz goes on. The
    // second finds 0 and leads to Over, even on the last question.
    if (wrongAnswerAmount > 0)
      --wrongAnswerAmount;
    else
      next = "Over";
  }
  invoke(next, kAnswerPause);
}

void BibleTrivialUI::AllDone() {
  if (finished_) return;
  // Set before anything is paid, so a repeated call cannot pay again.
  finished_ = true;
  if (isComeFromMenu) {
    const int amount = correctAnswer >= 3 ? kMenuFullPay : correctAnswer == 2 ? kMenuHalfPay : 0;
    if (amount > 0) {
      Global::coins += amount;
      Global::Save();
      MessagePanel::ShowUI(world(), amount);
    }
  } else if (HealthBar* hb = HealthBar::instance.get()) {
    // A forgiving template (more than one wrong answer allowed) must not make a poor result
    // a full revive: fewer than two right ends the run as a failed quiz does.
    if (correctAnswer >= 2) {
      // Two and three right earn the same coins here; only the health given back differs.
      Global::coins += kRevivePay;
      Global::Save();
      if (correctAnswer >= 3)
        hb->Revive();
      else
        hb->Revive(kPartialHealth);
    } else {
      hb->GameOver();
    }
  }
  close();
}

// Pays nothing, whatever was answered right so far, and outside the menu it ends the run.
void BibleTrivialUI::Over() {
  if (finished_) return;
  finished_ = true;
  if (!isComeFromMenu)
    if (HealthBar* hb = HealthBar::instance.get()) hb->GameOver();
  close();
}

void BibleTrivialUI::onClick_Close() {
  if (finished_) return;
  SoundController::ButtonClick();
  setActive(block.get(), true);
  // Drops the follow-up an earlier answer may have scheduled. Closing during the pause after the
  // last answer therefore gives up the result AllDone would have paid.
  cancelInvoke();
  Over();
}

void BibleTrivialUI::close() {
  SoundController::PlayGameMusic();
  world().destroy(gameObject());
}

void BibleTrivialUI::onRightButtonTest() {
  if (questions.empty()) return;
  // Wraps at both ends: with 31 questions, a step right from 30 goes to 0, and a step left from 0
  // goes to 30.
  currentIndex = currentIndex + 1 >= static_cast<int>(questions.size()) ? 0 : currentIndex + 1;
  SetQuestionTest();
}

void BibleTrivialUI::onLeftButtonTest() {
  if (questions.empty()) return;
  currentIndex = currentIndex <= 0 ? static_cast<int>(questions.size()) - 1 : currentIndex - 1;
  SetQuestionTest();
}

void BibleTrivialUI::SetQuestionTest() {
  counter = 0;
  const std::vector<QuestionUnit>& bank = _questions.empty() ? questions : _questions;
  // The step buttons wrap by the length of `questions`, while the bank shown may be the one in
  // use, so the index is checked against that bank.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(bank.size())) return;
  setActive(block.get(), false);
  current = bank[static_cast<size_t>(currentIndex)];
  showQuestion(current);
  showReference(false);
  if (Text* t = qIDText.get()) t->setText(std::to_string(currentIndex));
}

void BibleTrivialUI::onDestroy() {
  screens::removeFromBack(*this);
}

void BibleTrivialButtonSetting::update() {
  // A nonzero setting means the trivia is off, so the label offers the opposite action. Comparing
  // keys first avoids setting the same key on every update.
  const char* key =
      Global::storedInt(keys::bibleTrivialOption) != 0 ? "trivia.enable" : "trivia.disable";
  if (Text* t = buttonText.get(); t && t->key() != key) t->setKey(key);
}

void BibleTrivialButtonSetting::onDisableBibleButtonPress() {
  SoundController::ButtonClick();
  PrefStore* s = Global::store();
  if (!s) return;
  s->setInt(keys::bibleTrivialOption,
            StoredKeys::getInt(*s, keys::bibleTrivialOption) == 0 ? 1 : 0);
  s->save();
  // Refreshes the label at once instead of at the next update.
  update();
}

// Only ever hides the button; showing it again is left to other code.
void BibleTrivialReviveButton::update() {
  if (Global::storedInt(keys::bibleTrivialOption) != 0 ||
      (needsQuestionBank && !BibleTrivialUI::available()))
    gameObject().setActive(false);
}

}  // namespace tw
