/*
 * Shows three consecutive questions from a fixed bank on one page and grades each press. start
 * copies the bank of the stored language into parallel lists, selectQuestions draws the first
 * index i and fills the page, and selectAnswer compares the chosen option's text with the answer
 * at the matching index. Three right answers pay coins and start the Revive coroutine, while
 * OnBackPressed ends the run. paid_ separates the two outcomes: once it is set, neither presses
 * nor the back action do anything.
 */
#include "game/trivia/Question.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "game/audio/SoundController.h"
#include "game/damage/HealthBar.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

// The answer repeats the full text of one option instead of giving its number. Changing an option
// therefore means changing the answer with it: "600 years" has to be spelt the same in option3 and
// answer.
struct Entry {
  const char* question;
  const char* option1;
  const char* option2;
  const char* option3;
  const char* answer;
};

// The bank, word for word: answers are compared with the option texts exactly.
constexpr Entry kEnglish[Question::kBankSize] = {
    {"Who found grace in the eyes of the Lord?", "Abraham", "Noah", "Peter", "Noah"},
    {"How many children did Noah have?", "4", "5", "3", "3"},
    {"Why was Noah saved from the flood?", "He was a righteous man", "He was a preacher",
     "He was a good farmer", "He was a righteous man"},
    {"Is God wicked?", "Yes", "Sometimes", "No", "No"},
    {"What did Noah use to build the Ark?", "Stones", "Wood", "Steel", "Wood"},
    {"Did Noah’s Ark have portholes (windows)?", "Yes", "No", "Noah did not build the Ark", "Yes"},
    {"What did God use to destroy all flesh?", "Fire", "Water", "Wind", "Water"},
    {"How many daughters did Noah have?", "2", "1", "None", "None"},
    {"According to the Bible, how many days did the rain fall upon the earth?",
     "30 days and 30 nights", "40 days and 40 nights", "35 days and 35 nights",
     "40 days and 40 nights"},
    {"How old was Noah when it began to rain?", "400 years", "500 years", "600 years", "600 years"},
    {"How many people entered the Ark?", "8", "9", "10", "8"},
    {"Who closed the Ark when it began to rain?", "Noah", "God", "Satan", "God"},
    {"For how many days did the floods last on the ground?", "160 days", "170 days", "150 days",
     "150 days"},
    {"What happened to the people inside the Ark when it began to rain?", "They were crying",
     "They died", "They were all saved", "They were all saved"},
    {"Who remembered Noah in the Ark?", "God", "Devil", "Abraham", "God"},
    {"In what month did Noah’s Ark rest?", "7th month", "8th month", "9th month", "7th month"},
    {"What happen to the Ark at Mount Ararat?", "God visited Noah", "The Ark rested",
     "The Ark was destroyed", "The Ark rested"},
    {"Which bird did Noah send out first to scout for land?", "Dove", "Raven", "Eagle", "Raven"},
    {"How many times did Noah send out the dove?", "Once", "Twice", "Three times", "Three times"},
    {"Which bird sent out by Noah to seek land never returned?", "Dove", "Raven", "Eagle", "Dove"},
    {"What did the dove bring back in its beak, when it returned the last time?", "Earthworm",
     "Ribbons", "Olive leaf", "Olive leaf"},
    {"How many people came out of the Ark after the floods ceased?", "7 people", "5 people",
     "8 people", "8 people"},
    {"What is an altar?", "A place of eating", "A place of worship", "A place of sleeping",
     "A place of worship"},
    {"Did Noah build an altar unto God?", "Yes", "No", "Noah died before the altar was built",
     "Yes"},
    {"Is consumption of blood allowed by God?", "Yes", "No", "No answer", "No"},
    {"Who was Canaan’s father?", "Noah", "Shem", "Ham", "Ham"},
    {"Who saw his father naked?", "Ham", "Shem", "Noah", "Ham"},
    {"How old was Noah when he died?", "650 years", "850 years", "950 years", "950 years"},
    {"What did God promise Noah?", "Paradise", "A big family", "No more worldwide floods",
     "No more worldwide floods"},
    {"What was the sign or token of God’s covenant?", "Ring", "Fire", "Rainbow", "Rainbow"},
    {"Who was Noah's father?", "Seth", "Lamech", "Enoch", "Lamech"},
};

// Kept in the order of kEnglish, so an index means the same question in both languages and a draw
// does not depend on the language. An entry added to one bank belongs at the same place in the
// other. Fewer than kBankSize entries would still compile but leave null pointers at the end, and
// a std::string must not be assigned from null.
constexpr Entry kSpanish[Question::kBankSize] = {
    {"¿Quién halló gracia ante los ojos del Señor?", "Abraham", "Noé", "Pedro", "Noé"},
    {"¿Cuántos hijos tuvo Noé?", "4", "5", "3", "3"},
    {"¿Por qué se salvó Noé del diluvio?", "Era un hombre justo", "Era un predicador",
     "Era un buen agricultor", "Era un hombre justo"},
    {"¿Es Dios malvado?", "Sí", "A veces", "No", "No"},
    {"¿Con qué construyó Noé el arca?", "Con piedras", "Con madera", "Con acero", "Con madera"},
    {"¿Tenía ventanas el arca de Noé?", "Sí", "No", "Noé no construyó el arca", "Sí"},
    {"¿Con qué destruyó Dios toda carne?", "Con fuego", "Con agua", "Con viento", "Con agua"},
    {"¿Cuántas hijas tuvo Noé?", "2", "1", "Ninguna", "Ninguna"},
    {"Según la Biblia, ¿cuántos días llovió sobre la tierra?", "30 días y 30 noches",
     "40 días y 40 noches", "35 días y 35 noches", "40 días y 40 noches"},
    {"¿Qué edad tenía Noé cuando empezó a llover?", "400 años", "500 años", "600 años", "600 años"},
    {"¿Cuántas personas entraron en el arca?", "8", "9", "10", "8"},
    {"¿Quién cerró el arca cuando empezó a llover?", "Noé", "Dios", "Satanás", "Dios"},
    {"¿Cuántos días duraron las aguas sobre la tierra?", "160 días", "170 días", "150 días",
     "150 días"},
    {"¿Qué les pasó a los que estaban dentro del arca cuando empezó a llover?", "Lloraban",
     "Murieron", "Se salvaron todos", "Se salvaron todos"},
    {"¿Quién se acordó de Noé en el arca?", "Dios", "El diablo", "Abraham", "Dios"},
    {"¿En qué mes reposó el arca de Noé?", "En el mes séptimo", "En el mes octavo",
     "En el mes noveno", "En el mes séptimo"},
    {"¿Qué le pasó al arca en el monte Ararat?", "Dios visitó a Noé", "El arca reposó",
     "El arca se destruyó", "El arca reposó"},
    {"¿Qué ave soltó Noé primero para buscar tierra?", "La paloma", "El cuervo", "El águila",
     "El cuervo"},
    {"¿Cuántas veces soltó Noé la paloma?", "Una vez", "Dos veces", "Tres veces", "Tres veces"},
    {"¿Qué ave que soltó Noé para buscar tierra no volvió nunca?", "La paloma", "El cuervo",
     "El águila", "La paloma"},
    {"¿Qué trajo la paloma en el pico cuando volvió por última vez?", "Una lombriz", "Cintas",
     "Una hoja de olivo", "Una hoja de olivo"},
    {"¿Cuántas personas salieron del arca al acabar el diluvio?", "7 personas", "5 personas",
     "8 personas", "8 personas"},
    {"¿Qué es un altar?", "Un lugar para comer", "Un lugar de adoración", "Un lugar para dormir",
     "Un lugar de adoración"},
    {"¿Edificó Noé un altar a Dios?", "Sí", "No", "Noé murió antes de edificarlo", "Sí"},
    {"¿Permite Dios comer sangre?", "Sí", "No", "No hay respuesta", "No"},
    {"¿Quién era el padre de Canaán?", "Noé", "Sem", "Cam", "Cam"},
    {"¿Quién vio desnudo a su padre?", "Cam", "Sem", "Noé", "Cam"},
    {"¿Qué edad tenía Noé cuando murió?", "650 años", "850 años", "950 años", "950 años"},
    {"¿Qué le prometió Dios a Noé?", "El paraíso", "Una gran familia",
     "No más diluvios sobre toda la tierra", "No más diluvios sobre toda la tierra"},
    {"¿Cuál fue la señal del pacto de Dios?", "Un anillo", "El fuego", "El arcoíris",
     "El arcoíris"},
    {"¿Quién era el padre de Noé?", "Set", "Lamec", "Enoc", "Lamec"},
};

}  // namespace

const HandlerTable* Question::handlers() const {
  static const HandlerTable table = HandlerTable::of<Question>({
      {"selectAnswer", &Question::selectAnswer},
      {"OnBackPressed", &Question::OnBackPressed},
  });
  return &table;
}

void Question::start() {
  screens::registerForBack(*this);
  // The lists are sized before initializeData, which fills existing elements and never adds any,
  // and filled before selectQuestions reads them.
  question.assign(kBankSize, {});
  option1.assign(kBankSize, {});
  option2.assign(kBankSize, {});
  option3.assign(kBankSize, {});
  answer.assign(kBankSize, {});
  initializeData();
  selectQuestions();
}

void Question::initializeData() {
  const PrefStore* s = Global::store();
  // Without a store the page is in English. The texts are copied, so a language change made
  // afterwards does not alter lists already filled.
  const bool spanish = s && Texts::languageFromStored(StoredKeys::getString(*s, keys::language)) ==
                                Language::Spanish;
  const Entry* bank = spanish ? kSpanish : kEnglish;
  // Bounded by both the bank and the question list; the other four lists are written at the same
  // index and must be at least as long as that one.
  for (size_t n = 0; n < static_cast<size_t>(kBankSize) && n < question.size(); ++n) {
    question[n] = bank[n].question;
    option1[n] = bank[n].option1;
    option2[n] = bank[n].option2;
    option3[n] = bank[n].option3;
    answer[n] = bank[n].answer;
  }
}

// Gives back a pointer to the member, not the member itself, so callers apply it with this->*.
// Both numbers start at 1 and are not checked here: (2, 3) reads kTexts[1][2], which is q2o3.
Ref<Text> Question::*Question::optionText(int n, int k) const {
  static constexpr Ref<Text> Question::*kTexts[3][3] = {
      {&Question::q1o1, &Question::q1o2, &Question::q1o3},
      {&Question::q2o1, &Question::q2o2, &Question::q2o3},
      {&Question::q3o1, &Question::q3o2, &Question::q3o3}};
  return kTexts[n - 1][k - 1];
}

// Numbered like optionText, and the two tables must stay in step: selectAnswer reads the text from
// one and colours the button from the other.
Ref<Button> Question::*Question::optionButton(int n, int k) const {
  static constexpr Ref<Button> Question::*kButtons[3][3] = {
      {&Question::Bq1o1, &Question::Bq1o2, &Question::Bq1o3},
      {&Question::Bq2o1, &Question::Bq2o2, &Question::Bq2o3},
      {&Question::Bq3o1, &Question::Bq3o2, &Question::Bq3o3}};
  return kButtons[n - 1][k - 1];
}

// Returns a reference so that selectAnswer can set the flag through it. Any n other than 1 or 2
// lands on isCorrect3, so the caller has to check the range first.
bool& Question::isCorrect(int n) {
  return n == 1 ? isCorrect1 : n == 2 ? isCorrect2 : isCorrect3;
}

void Question::selectQuestions() {
  // Seeded like the rest of the game, so a replayed run asks the same questions.
  i = world().random().range(0, kBankSize - 2);
  const Ref<Text> Question::*lines[3] = {&Question::q1, &Question::q2, &Question::q3};
  for (int n = 1; n <= 3; ++n) {
    // With i at 12, the page shows entries 12, 13 and 14. selectAnswer repeats this sum to find
    // the answer, so i must not change while the page is open.
    const size_t at = static_cast<size_t>(i + n - 1);
    // An index past the lists ends the filling and leaves the remaining texts as they were.
    if (at >= question.size()) return;
    if (Text* t = (this->*lines[n - 1]).get()) t->setText(question[at]);
    // Options keep their bank order; the right one is found by its text, not by its position.
    const std::string* texts[3] = {&option1[at], &option2[at], &option3[at]};
    for (int k = 1; k <= 3; ++k)
      if (Text* t = (this->*optionText(n, k)).get()) t->setText(*texts[k - 1]);
  }
}

void Question::selectAnswer(int x) {
  // A full set has paid and is on its way to the revive: no further press may pay again.
  if (paid_) return;
  // x holds the question in its tens and the option in its units: 23 is question 2, option 3.
  // Values such as 14 or 40 name no option and skip the grading.
  const int n = x / 10, k = x % 10;
  if (n >= 1 && n <= 3 && k >= 1 && k <= 3) {
    SoundController::ButtonClick();
    // Locks the other two options, so the first choice for a question stands. The chosen button is
    // left as it is; pressing it again grades the same text and gives the same result.
    for (int other = 1; other <= 3; ++other)
      if (other != k)
        if (Button* b = (this->*optionButton(n, other)).get()) b->interactable = false;
    // Grades the text shown in the row, so an option without a Text counts as wrong.
    const Text* chosenText = (this->*optionText(n, k)).get();
    const size_t at = static_cast<size_t>(i + n - 1);
    const bool right = chosenText && at < answer.size() && chosenText->text() == answer[at];
    if (Button* b = (this->*optionButton(n, k)).get())
      if (Image* face = b->getComponent<Image>()) {
        face->color = right ? rightColor : wrongColor;
        // Without a texture in answeredFace the button keeps its sprite, and the colour alone
        // shows the result.
        if (answeredFace.texture) face->sprite = answeredFace;
      }
    if (right) {
      if (Text* m = message.get()) m->setKey("question.correct");
      isCorrect(n) = true;
    } else {
      if (Text* m = message.get()) m->setKey("question.wrong");
      // Tested below only for being above 0, so counting the same wrong option twice makes no
      // difference.
      ++wcount;
    }
  }
  // Checked after each press, so the questions may be answered in any order. A wrong choice leaves
  // its flag false while the other options are locked, so all three flags mean three right first
  // choices.
  if (isCorrect1 && isCorrect2 && isCorrect3) {
    // Set before the wait begins, so OnBackPressed is refused as well and cannot end a run that is
    // about to be revived.
    paid_ = true;
    if (Text* m = message.get()) m->setKey("question.earned");
    Global::coins += kReward;
    // Saved at once, so the coins are stored before the delay and do not depend on the revive
    // going through.
    Global::Save();
    // Locks all nine options, including the three chosen ones that the grading above left usable.
    for (int q = 1; q <= 3; ++q)
      for (int o = 1; o <= 3; ++o)
        if (Button* b = (this->*optionButton(q, o)).get()) b->interactable = false;
    if (Button* b = wayOn.get()) b->gameObject().setActive(false);
    startCoroutine(Revive(kReviveWait));
  } else if (wcount > 0) {
    // wcount is never lowered here, so after one wrong choice this branch runs on every later
    // press and its message replaces the one set during grading, even for a right answer.
    if (Text* m = message.get()) m->setKey("question.tryAgain");
    // The caption is looked up as a child named "Text"; if there is none, the button keeps its old
    // wording.
    if (Button* b = wayOn.get())
      if (Transform* label = b->transform().find("Text"))
        if (Text* t = label->gameObject().getComponent<Text>()) t->setKey("question.continue");
  }
}

Task Question::Revive(float wait) {
  // Counted in real time, so slowed or stopped game time does not hold up the revive.
  co_await waitRealtime(wait);
  if (HealthBar* hb = HealthBar::instance.get()) hb->Revive();
  // Comes last because it takes this component with it, and runs even without a health bar so that
  // the page still closes.
  world().destroy(gameObject());
}

void Question::OnBackPressed() {
  if (paid_) return;
  SoundController::ButtonClick();
  // Leaving before the set is complete ends the run, no matter how many questions were answered
  // right.
  if (HealthBar* hb = HealthBar::instance.get()) hb->GameOver();
  world().destroy(gameObject());
}

void Question::onDestroy() {
  // Undoes the registration made in start, whether the page was destroyed by Revive or by
  // OnBackPressed.
  screens::removeFromBack(*this);
}

}  // namespace tw
