// Designer's sheet: the revive screen and the game-over screen, both cards over a dimmed run.
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/damage/GameOverUI.h"
#include "game/damage/ReviveUI.h"
#include "game/trivia/BibleTrivialUI.h"

namespace tw::content {
namespace {

using namespace ui;

// Only the game-over card uses this size. Its rows hang from the top edge while its buttons are
// placed from the centre, so the height decides how far apart the two groups stand.
constexpr glm::vec2 kCardSize{900, 1500};
constexpr glm::vec2 kWideButton{640, 140};
// Rows are 80 high, so a step of 96 leaves 16 between them.
constexpr float kRowStep = 96;
// Tall enough for the reward wheel under the options.
constexpr glm::vec2 kRevivePanel{900, 1800};
constexpr glm::vec2 kWheelAt{0, -705};

// A caption on the left and its value on the right, one row of a result table.
Text& row(World& world, Transform& card, const char* name, const char* captionKey, float y,
          glm::vec4 valueColor = colors::ink) {
  // The caption's object gets a suffix, "ScoreCaption" for example, which leaves the plain name
  // "Score" to the value.
  Text& caption =
      label(world, std::string(name) + "Caption", card, captionKey, sizes::body, colors::lagoon);
  // Centred on their points, the caption covers x from -150 - 230 = -380 to 80 and the value from
  // 80 to 380. They meet at 80 without overlapping, so widening one means narrowing the other.
  place(caption.gameObject(), anchors::top, {-150, y}, {460, 80});
  caption.alignment = TextAnchor::MiddleLeft;
  Text& v = value(world, name, card, sizes::heading, valueColor);
  place(v.gameObject(), anchors::top, {230, y}, {300, 80});
  v.alignment = TextAnchor::MiddleRight;
  return v;
}

// The two trivia ways back share a row: the quiz on the left, Noah's three questions on the
// right. The settings switch hides both; the quiz also hides while no bank can make one.
void addTriviaRow(World& world, ReviveUI& revive, Transform& card, const Ref<ReviveUI>& self) {
  // Two halves of 310 set 330 apart span 640, the width of the single button they replace, with 20
  // between them.
  constexpr float kY = -240, kDx = 165;
  constexpr glm::vec2 kHalf{310, 140};
  // buildRevive stores this button while it builds the options, so this runs after that loop.
  // Without the button there is no row to split, and nothing is added.
  Button* quiz = revive.bibleTrivialBtn.get();
  if (!quiz) return;
  // Overrides the full-width place the option loop gave this button.
  place(quiz->gameObject(), anchors::centre, {-kDx, kY}, kHalf);
  quiz->gameObject().addComponent<BibleTrivialReviveButton>();
  Button& panel = button(world, "ReviveQuestions", card, "revive.questions", colors::secondary);
  place(panel.gameObject(), anchors::centre, {kDx, kY}, kHalf);
  panel.gameObject().addComponent<BibleTrivialReviveButton>().needsQuestionBank = false;
  // The handler keeps the Ref rather than the reference it was given, and asks for the component
  // at each press; a null answer makes the press do nothing.
  panel.addClickHandler([self](Button&) {
    if (ReviveUI* s = self.get()) s->OnButtonPressed(ReviveUI::Questions);
  });
}

GameObject& buildRevive(World& world) {
  GameObject& root = screenRoot(world, "Revive");
  auto& revive = root.addComponent<ReviveUI>();
  const Ref<ReviveUI> self(&revive);
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kRevivePanel);
  Transform& c = panel.transform();
  Text& title = label(world, "Title", c, "revive.title", sizes::title);
  place(title.gameObject(), anchors::top, {0, -110}, {820, 120});
  // No time limit: the bar stays full and only says the choice is still open.
  Slider& countdown = bar(world, "Countdown", c, colors::kelp);
  place(countdown.gameObject(), anchors::top, {0, -210}, {700, 30});
  countdown.setValue(1);
  revive.slider = &countdown;
  revive.availableCoins =
      &row(world, c, "AvailableCoins", "revive.availableCoins", -320, colors::gold);
  revive.reviveCoinText = &row(world, c, "ReviveCoinPrice", "revive.price", -420, colors::coral);

  // One option: index is what a press hands to ReviveUI, key names the caption text, and name
  // becomes the object's name.
  struct Option {
    const char* name;
    const char* key;
    ReviveUI::Option index;
    glm::vec4 color;
    float y;
    bool available;
  };
  // The video and trivia revives take their places once the ad network and the quiz exist.
  const Option options[] = {
      {"ReviveVideo", "revive.watchVideo", ReviveUI::Video, colors::secondary, 40, true},
      {"ReviveCoins", "revive.payCoins", ReviveUI::Coins, colors::primary, -100, true},
      {"ReviveTrivia", "revive.trivia", ReviveUI::Trivia, colors::secondary, -240, true},
  };
  // The options stand 140 apart, exactly the height of kWideButton, so a taller button would
  // overlap its neighbour.
  for (const Option& o : options) {
    Button& b = button(world, o.name, c, o.key, o.color);
    place(b.gameObject(), anchors::centre, {0, o.y}, kWideButton);
    // Copied out because the handler outlives both the loop variable and the local options array.
    const int index = o.index;
    b.addClickHandler([self, index](Button&) {
      if (ReviveUI* s = self.get()) s->OnButtonPressed(index);
    });
    b.gameObject().setActive(o.available);
    if (o.index == ReviveUI::Trivia) revive.bibleTrivialBtn = &b;
  }
  // Needs bibleTrivialBtn, which the loop above has just set.
  addTriviaRow(world, revive, c, self);
  Button& letGo = button(world, "LetGo", c, "revive.giveUp", colors::secondary);
  // 180 below the trivia row instead of 140, so giving up stands 40 clear of the ways to go on.
  place(letGo.gameObject(), anchors::centre, {0, -420}, kWideButton);
  onClick(letGo, self, &ReviveUI::OnBackPressed);
  addRewardWheel(world, c, revive, kWheelAt);
  return root;
}

GameObject& buildGameOver(World& world) {
  GameObject& root = screenRoot(world, "GameOver");
  auto& over = root.addComponent<GameOverUI>();
  const Ref<GameOverUI> self(&over);
  blocker(world, root.transform(), {0.055f, 0.165f, 0.278f, 0.8f});
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kCardSize);
  Transform& c = panel.transform();
  Text& title = label(world, "Title", c, "gameOver.title", sizes::title, colors::coral);
  place(title.gameObject(), anchors::top, {0, -110}, {820, 120});
  float y = -250;
  struct Line {
    const char* name;
    const char* key;
    // Says which GameOverUI field receives the row's value text, so one loop can fill five
    // different fields.
    Ref<Text> GameOverUI::*slot;
    glm::vec4 color;
  };
  const Line lines[] = {
      {"BestScore", "gameOver.bestScore", &GameOverUI::bestScoreT, colors::lagoon},
      {"Score", "gameOver.score", &GameOverUI::scoreT, colors::ink},
      {"Coins", "gameOver.coins", &GameOverUI::coinsT, colors::gold},
      {"Distance", "gameOver.distance", &GameOverUI::distanceT, colors::ink},
      {"TotalCoins", "gameOver.totalCoins", &GameOverUI::totalCoinsT, colors::gold},
  };
  // y runs from -250 down to -634, measured from the card's top. That edge is 750 above the
  // centre, so the last row lies at 116 from the centre and ends at 76, above Retry's top edge at
  // 50.
  for (const Line& l : lines) {
    over.*l.slot = &row(world, c, l.name, l.key, y, l.color);
    y -= kRowStep;
  }
  struct Choice {
    const char* name;
    const char* key;
    glm::vec4 color;
    float y;
    bool available;
  };
  // Steps of 150 leave 10 between buttons. The last ends at -690, 60 above the card's lower edge
  // at -750, so a sixth choice needs a taller card.
  const Choice choices[] = {
      {"Retry", "gameOver.retry", colors::primary, -20, true},
      {"Home", "gameOver.home", colors::secondary, -170, true},
      {"Buy", "gameOver.store", colors::primary, -320, true},
      {"LeaderBoard", "gameOver.leaderboard", colors::secondary, -470, true},
      {"NativeShare", "gameOver.share", colors::secondary, -620, true},
  };
  for (const Choice& ch : choices) {
    Button& b = button(world, ch.name, c, ch.key, ch.color);
    place(b.gameObject(), anchors::centre, {0, ch.y}, kWideButton);
    onClick(b, self, &GameOverUI::OnButtonPressed);
    b.gameObject().setActive(ch.available);
  }
  return root;
}

}  // namespace

// Each builder is registered under the template name its own UI class declares.
void registerEndTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(ReviveUI::kTemplate), buildRevive);
  catalog.addTemplate(std::string(GameOverUI::kTemplate), buildGameOver);
}

}  // namespace tw::content
