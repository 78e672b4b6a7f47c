// Designer's sheet: the Bible-trivia quiz and the three-question panel of the revive.
#include <string>

#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/trivia/BibleTrivialUI.h"
#include "game/trivia/Question.h"

namespace tw::content {
namespace {

using namespace ui;

// Quiz: a tall card; the chapter and the question high up, four answer rows, and the verse
// revealed under them once the question is answered (or asked for).
constexpr glm::vec2 kQuizCard{980, 1700};
// The y values from here to the verse are measured from the top edge of the card, so they are
// negative going down; kCloseAt is measured from the bottom edge and is positive.
constexpr float kChapterY = -80;
constexpr float kQuestionY = -230;
constexpr glm::vec2 kQuestionSize{880, 210};
constexpr float kFirstRowY = -430;
// Rows of 130 at a step of 150 leave a gap of 20. Four rows stand at -430, -580, -730 and -880; a
// fifth at -1030 would run into the reference title at -1050.
constexpr float kRowStep = 150;
constexpr glm::vec2 kRowSize{880, 130};
constexpr float kMarkX = 70;
constexpr float kMarkSize = 72;
constexpr float kReferenceY = -1050;
constexpr float kVerseY = -1240;
constexpr glm::vec2 kVerseSize{880, 300};
constexpr glm::vec2 kCloseAt{0, 90};
// The noahQuiz switch stays off: the quiz draws from the whole Bible, the Noah section first.
constexpr bool kNoahQuizOnly = false;

// Builds answer row k as a button that also carries a TriviaElementUI, and returns that component
// so the caller can list it. The text and the three marks are handed to it through its fields.
TriviaElementUI& optionRow(World& world, Transform& card, int k, const Ref<BibleTrivialUI>& self) {
  // The object's name is the row number, "0" for the first. The click handler passes the clicked
  // object and not k, so the name is where this sheet records which answer it is.
  Button& b = button(world, std::to_string(k), card, "", colors::secondary, colors::ink);
  place(b.gameObject(), anchors::top, {0, kFirstRowY - kRowStep * static_cast<float>(k)}, kRowSize);
  b.getComponent<Image>()->color = colors::foam;
  auto& row = b.gameObject().addComponent<TriviaElementUI>();
  Text& text = *b.transform().find("Text")->gameObject().getComponent<Text>();
  // The text begins 140 from the row's left edge, twice the distance of the mark's centre. The
  // mark reaches from 34 to 106, so even a long answer stays clear of it.
  text.getComponent<RectTransform>()->stretch(kMarkX * 2, 8, 30, 8);
  text.alignment = TextAnchor::MiddleLeft;
  text.fontSize = sizes::body;
  text.bold = false;
  text.bestFit = true;
  text.minSize = sizes::small / 2;
  row.option = &text;
  struct Mark {
    const char* name;
    const char* iconName;
    glm::vec4 tint;
    Ref<GameObject> TriviaElementUI::*slot;
  };
  // The order matters: all three marks take the same place, and the circle, made first, lies under
  // the tick or the cross.
  const Mark marks[] = {{"Circle", "RoundButton", colors::sail, &TriviaElementUI::circle},
                        {"Right", "Check", colors::kelp, &TriviaElementUI::right},
                        {"Wrong", "Close", colors::coral, &TriviaElementUI::wrong}};
  for (const Mark& m : marks) {
    Image& i = icon(world, m.name, b.transform(), m.iconName, {kMarkSize, kMarkSize}, m.tint);
    place(i.gameObject(), {0, 0.5f}, {kMarkX, 0}, {kMarkSize, kMarkSize});
    row.*m.slot = &i.gameObject();
  }
  // These two can be switched off only after the loop has filled the slots. The circle stays on,
  // as the look of a row not yet answered.
  row.right->setActive(false);
  row.wrong->setActive(false);
  b.addClickHandler([self](Button& clicked) {
    if (BibleTrivialUI* s = self.get()) s->OnAnswerSelect(clicked.gameObject());
  });
  return row;
}

// The question browser for checking the banks: one question after another with its index.
void buildBrowser(World& world, BibleTrivialUI& quiz, Transform& card,
                  const Ref<BibleTrivialUI>& self) {
  // The arrows and the index hang under one group, so switching that group on or off handles them
  // together. It is off at the end of the function and no player control in this sheet turns it
  // on.
  GameObject& browser = group(world, "QuestionBrowser", card);
  const struct {
    const char* name;
    const char* iconName;
    float x;
    void (BibleTrivialUI::*handler)();
  } arrows[] = {{"BrowsePrev", "TurnLeft", -380, &BibleTrivialUI::onLeftButtonTest},
                {"BrowseNext", "TurnRight", 380, &BibleTrivialUI::onRightButtonTest}};
  for (const auto& a : arrows) {
    Button& b = iconButton(world, a.name, browser.transform(), 110, colors::primary);
    // The arrows share the height of the close button and stand beside it: that button is 400 wide
    // and ends at 200, while the arrows begin at 325.
    place(b.gameObject(), anchors::bottom, {a.x, kCloseAt.y}, {110, 110});
    Image& i = icon(world, "Icon", b.transform(), a.iconName, {70, 70});
    place(i.gameObject(), anchors::centre, {0, 0}, {70, 70});
    onClick(b, self, a.handler);
  }
  Text& id = value(world, "QuestionId", browser.transform(), sizes::small, colors::lagoon);
  place(id.gameObject(), anchors::bottom, {0, kCloseAt.y + 110}, {300, 60});
  quiz.qIDText = &id;
  browser.setActive(false);
}

// Builds the quiz screen and fills in the data BibleTrivialUI works on: the question banks, the
// Noah settings and the references to its texts, rows and buttons.
GameObject& buildBibleTrivial(World& world) {
  GameObject& root = screenRoot(world, "BibleTrivial");
  auto& quiz = root.addComponent<BibleTrivialUI>();
  const Ref<BibleTrivialUI> self(&quiz);
  quiz.source = &root.addComponent<AudioSource>();
  // Both languages are handed over while the screen is built and no choice is made here, so the
  // component has each bank at hand. The list of Noah questions is taken from the English bank
  // alone, so its entries are positions in that bank's order.
  quiz.questions = QuestionBanks::of(Language::English).questions;
  quiz.questionsSpanish = QuestionBanks::of(Language::Spanish).questions;
  quiz.noahQuiz = kNoahQuizOnly;
  quiz.noahQuestionsIndex = QuestionBanks::of(Language::English).noahQuestions;
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kQuizCard);
  Transform& c = panel.transform();

  Text& chapter = value(world, "Chapter", c, sizes::body, colors::lagoon);
  chapter.bold = true;
  place(chapter.gameObject(), anchors::top, {0, kChapterY}, {880, 70});
  quiz.chapterText = &chapter;
  Text& q = value(world, "Question", c, sizes::heading, colors::ink);
  q.wrap = true;
  place(q.gameObject(), anchors::top, {0, kQuestionY}, kQuestionSize);
  quiz.question = &q;
  // Rows are appended in order, so options[k] is the row whose object is named k. Changing the
  // order here would break that match.
  for (int k = 0; k < QuestionBanks::kOptionRows; ++k)
    quiz.options.push_back(&optionRow(world, c, k, self));

  Button& reveal = button(world, "ShowReference", c, "trivia.showReference", colors::primary);
  // The button stands at -1090 and is 120 high, over the strip where the title at -1050 and the
  // verse appear. That is why its object is handed to the quiz, which can hide it when they are
  // shown.
  place(reveal.gameObject(), anchors::top, {0, kReferenceY - 40}, {520, 120});
  onClick(reveal, self, &BibleTrivialUI::onShowReferenceClicked);
  quiz.showReferenceButton = &reveal.gameObject();
  Text& ref = value(world, "RefTitle", c, sizes::body, colors::lagoon);
  ref.bold = true;
  place(ref.gameObject(), anchors::top, {0, kReferenceY}, {880, 70});
  quiz.RefTitleText = &ref;
  Text& verse = value(world, "RefSentence", c, sizes::body - 6, colors::ink);
  verse.wrap = true;
  place(verse.gameObject(), anchors::top, {0, kVerseY}, kVerseSize);
  quiz.RefSentenceText = &verse;

  Button& close = button(world, "TriviaClose", c, "menu.close", colors::secondary);
  place(close.gameObject(), anchors::bottom, kCloseAt, {400, 120});
  onClick(close, self, &BibleTrivialUI::onClick_Close);
  buildBrowser(world, quiz, c, self);

  // Last, so it lies over every control while it is up.
  Image& block = blocker(world, root.transform(), colors::clear);
  // The clear colour makes this blocker invisible while it still catches taps. It has to start
  // switched off, or no control of the quiz would answer; the name tells it from the dim made at
  // the start.
  block.gameObject().setName("Block");
  quiz.block = &block.gameObject();
  block.gameObject().setActive(false);
  return root;
}

// Three-question panel: a card with the three questions one under the other, their three
// answers side by side, the result line and the way on.
constexpr glm::vec2 kPanelCard{980, 1600};
// These heights count down from the card's top edge too. Each question takes a step of 380: 150
// for its text, with its answers 170 lower.
constexpr float kPanelTitleY = -90;
constexpr float kFirstQuestionY = -250;
constexpr float kQuestionStep = 380;
constexpr glm::vec2 kPanelQuestionSize{880, 150};
constexpr float kAnswersBelow = 170;
constexpr float kAnswerDx = 295;
constexpr glm::vec2 kAnswerSize{280, 120};
constexpr float kMessageY = -1390;

// Builds three questions with three answers each by loops, while the component keeps them in
// separately named fields. The tables of member pointers below join the two.
GameObject& buildQuestion(World& world) {
  GameObject& root = screenRoot(world, "Question");
  auto& panel = root.addComponent<Question>();
  const Ref<Question> self(&panel);
  blocker(world, root.transform());
  Image& face = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kPanelCard);
  Transform& c = face.transform();
  Text& title = label(world, "Title", c, "question.title", sizes::heading, colors::lagoon);
  place(title.gameObject(), anchors::top, {0, kPanelTitleY}, {880, 100});

  // The tables are indexed [question - 1][answer - 1]. Their order must follow the field names,
  // since a swapped entry would compile and show a text on the wrong button.
  Ref<Text> Question::*lines[3] = {&Question::q1, &Question::q2, &Question::q3};
  Ref<Text> Question::*texts[3][3] = {{&Question::q1o1, &Question::q1o2, &Question::q1o3},
                                      {&Question::q2o1, &Question::q2o2, &Question::q2o3},
                                      {&Question::q3o1, &Question::q3o2, &Question::q3o3}};
  Ref<Button> Question::*buttons[3][3] = {{&Question::Bq1o1, &Question::Bq1o2, &Question::Bq1o3},
                                          {&Question::Bq2o1, &Question::Bq2o2, &Question::Bq2o3},
                                          {&Question::Bq3o1, &Question::Bq3o2, &Question::Bq3o3}};
  for (int n = 1; n <= 3; ++n) {
    // The questions start at -250, -630 and -1010. A fourth would start at -1390, exactly where
    // the message line stands.
    const float y = kFirstQuestionY - kQuestionStep * static_cast<float>(n - 1);
    Text& line = value(world, "q" + std::to_string(n), c, sizes::body, colors::ink);
    line.wrap = true;
    line.bold = true;
    place(line.gameObject(), anchors::top, {0, y}, kPanelQuestionSize);
    // The index is applied before the .* operator, so lines[n - 1] is picked first and then used
    // as the field of panel.
    panel.*lines[n - 1] = &line;
    for (int k = 1; k <= 3; ++k) {
      const std::string name = "Bq" + std::to_string(n) + "o" + std::to_string(k);
      Button& b = button(world, name, c, "", colors::secondary);
      place(b.gameObject(), anchors::top,
            {kAnswerDx * static_cast<float>(k - 2), y - kAnswersBelow}, kAnswerSize);
      Text& t = *b.transform().find("Text")->gameObject().getComponent<Text>();
      t.getComponent<RectTransform>()->stretch(12, 6, 12, 6);
      t.fontSize = sizes::small;
      t.wrap = true;
      t.bestFit = true;
      t.minSize = sizes::small / 2;
      panel.*texts[n - 1][k - 1] = &t;
      panel.*buttons[n - 1][k - 1] = &b;
      // Question and answer are packed into one number, both counted from 1: the second question's
      // third answer is 10 * 2 + 3 = 23. Dividing by 10 gives back the question and the remainder
      // gives the answer, so selectAnswer must be changed along with this formula.
      const int x = 10 * n + k;
      b.addClickHandler([self, x](Button&) {
        if (Question* q = self.get()) q->selectAnswer(x);
      });
    }
  }
  // The message starts without wording and is filled through panel.message.
  Text& message = value(world, "Message", c, sizes::heading, colors::coral);
  place(message.gameObject(), anchors::top, {0, kMessageY}, {880, 90});
  panel.message = &message;
  // The light card face: the right and wrong colours read true on it.
  panel.answeredFace = iconSprite("Panel");
  Button& wayOn = button(world, "QuestionLetGo", c, "revive.giveUp", colors::secondary);
  place(wayOn.gameObject(), anchors::bottom, {0, 80}, {480, 120});
  onClick(wayOn, self, &Question::OnBackPressed);
  // The button itself is handed over as well as its click, so Question can change its state or
  // label while the panel is open.
  panel.wayOn = &wayOn;
  return root;
}

}  // namespace

// Both names come from the component classes, so whoever opens a screen by kTemplate reaches the
// builder registered here.
void registerTriviaTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(BibleTrivialUI::kTemplate), buildBibleTrivial);
  catalog.addTemplate(std::string(Question::kTemplate), buildQuestion);
}

}  // namespace tw::content
